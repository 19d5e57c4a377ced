"""The scripts that guard a release, on prepared inputs: the byte-for-byte
comparison of check-reproducible.sh on two build trees made from one build
(no second build), the extraction of the README's commands that CI runs and
CI's refusals before it bootstraps, check-tidy.sh's and check-scripts.sh's
verdicts, job-count.sh, and the scripts that set up the machine
(install-deps.sh, make-locales.sh) with stand-ins for the programs that
would change it."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

# The default build's language libraries ship too when a release names them.
SHIPPED = ["windows-i686/strings/corvmsg.dll", "windows-i686/setup/usernest.exe",
           "windows-x86_64/setup/usernest.exe", "windows-i686/strings/languages/de-DE/corvmsg.dll"]


def env(name):
    value = os.environ.get(name)
    if not value:
        raise SystemExit(f"environment variable {name} is not set (run through ctest)")
    return value


def run(*arguments):
    return subprocess.run(["sh", *map(str, arguments)], capture_output=True, text=True, timeout=120)


def stand_ins(folder, programs):
    """Writes each program (name: shell body) into `folder` and returns an
    environment whose PATH finds them first."""
    folder.mkdir(parents=True, exist_ok=True)
    for name, body in programs.items():
        (folder / name).write_text("#!/bin/sh\n" + body)
        (folder / name).chmod(0o755)
    return dict(os.environ, PATH=f"{folder}:{os.environ['PATH']}")


class CheckReproducibleCompares(unittest.TestCase):
    """check-reproducible.sh --compare: the comparison CI's run makes after its
    second build, here on two copies of the shipped files of this build."""

    def setUp(self):
        self.make_trees()

    def make_trees(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="corvane-reproducible-"))
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        self.first, self.second = self.scratch / "first", self.scratch / "second"
        for tree in (self.first, self.second):
            for file in SHIPPED:
                for name in (file, file + ".sha256"):
                    (tree / name).parent.mkdir(parents=True, exist_ok=True)
                    shutil.copyfile(Path(env("CROSS_BUILDS")) / name, tree / name)

    def compare(self, host=None):
        """The comparison, with `host` as the host name when given."""
        script = Path(env("SOURCE_DIR")) / "scripts/check-reproducible.sh"
        if host is None:
            return run(script, "--compare", self.first, self.second)
        stub = self.scratch / "host-bin"
        stub.mkdir(exist_ok=True)
        (stub / "hostname").write_text(f"#!/bin/sh\necho {host}\n")
        (stub / "hostname").chmod(0o755)
        return subprocess.run(["sh", script, "--compare", self.first, self.second], capture_output=True, text=True,
                              timeout=120, env=dict(os.environ, PATH=f"{stub}:{os.environ['PATH']}"))

    def test_identical_trees_pass(self):
        done = self.compare()
        self.assertEqual(0, done.returncode, done.stdout + done.stderr)
        for file in SHIPPED:
            self.assertIn(f"identical  {file}\n", done.stdout)
            self.assertIn(f"identical  {file}.sha256\n", done.stdout)

    def test_what_differs_is_named_and_fails(self):
        def flip_one_byte(path):
            data = bytearray(path.read_bytes())
            data[len(data) // 2] ^= 0x01
            path.write_bytes(bytes(data))

        def append_the_folder(path):
            # The same bytes in both trees: only the search for folders sees it.
            for tree in (self.first, self.second):
                (tree / path.relative_to(self.second)).write_bytes(path.read_bytes() + str(self.first).encode())

        cases = [("one byte flipped", "windows-x86_64/setup/usernest.exe", flip_one_byte,
                  "DIFFERENT  windows-x86_64/setup/usernest.exe\n"),
                 ("a checksum changed", "windows-i686/setup/usernest.exe.sha256", flip_one_byte,
                  "DIFFERENT  windows-i686/setup/usernest.exe.sha256\n"),
                 ("the build folder inside", "windows-i686/strings/corvmsg.dll", append_the_folder,
                  "in windows-i686/strings/corvmsg.dll\n"),
                 ("a language library", "windows-i686/strings/languages/de-DE/corvmsg.dll", flip_one_byte,
                  "DIFFERENT  windows-i686/strings/languages/de-DE/corvmsg.dll\n"),
                 ("a language library's checksum", "windows-i686/strings/languages/de-DE/corvmsg.dll.sha256",
                  flip_one_byte, "DIFFERENT  windows-i686/strings/languages/de-DE/corvmsg.dll.sha256\n")]
        for what, file, change, says in cases:
            with self.subTest(case=what):
                self.make_trees()
                change(self.second / file)
                done = self.compare()
                self.assertEqual(1, done.returncode, done.stdout + done.stderr)
                self.assertIn(says, done.stdout)
                self.assertIn("the shipped binaries are not reproducible", done.stdout)
                # The other binaries are still compared and found the same.
                others = [f for f in SHIPPED if f != file and f != file.removesuffix(".sha256")]
                for other in others:
                    self.assertIn(f"identical  {other}\n", done.stdout)

    def test_the_second_build_is_the_one_compared(self):
        # The whole run as CI makes it, but with a cmake that "builds" the
        # second tree by copying the prepared one into place.
        stub = self.scratch / "bin"
        stub.mkdir()
        (stub / "cmake").write_text('#!/bin/sh\n'
                                    '[ "$1" = --build ] || exit 0\n'
                                    f'mkdir -p "$2" && cp -R "{self.second}/." "$2/"\n')
        (stub / "cmake").chmod(0o755)
        flip = self.second / SHIPPED[1]
        flip.write_bytes(flip.read_bytes()[:-1] + bytes([flip.read_bytes()[-1] ^ 0x01]))
        done = subprocess.run(["sh", Path(env("SOURCE_DIR")) / "scripts/check-reproducible.sh", self.first],
                              capture_output=True, text=True, timeout=300,
                              env=dict(os.environ, PATH=f"{stub}:{os.environ['PATH']}"))
        self.assertEqual(1, done.returncode, done.stdout + done.stderr)
        self.assertIn(f"DIFFERENT  {SHIPPED[1]}\n", done.stdout)
        self.assertIn(f"identical  {SHIPPED[0]}\n", done.stdout)

    def test_another_host_name_only_where_unshare_is_allowed(self):
        # As root: where unshare works the second build runs under the second
        # host name; where it is refused (a container without the right) the
        # build runs as it is. The stand-in for hostname only records what it
        # is told, so the machine's own name never changes.
        names = self.scratch / "hostnames.log"
        unshares = {"allowed": 'shift\nexec "$@"\n', "refused": "exit 1\n"}
        for case, unshare in unshares.items():
            with self.subTest(unshare=case):
                names.unlink(missing_ok=True)
                environment = stand_ins(self.scratch / f"bin-{case}", {
                    "cmake": '[ "$1" = --build ] || exit 0\n'
                             f'mkdir -p "$2" && cp -R "{self.second}/." "$2/"\n',
                    "id": "echo 0\n",
                    "unshare": unshare,
                    "hostname": f'[ $# -eq 0 ] && echo first-build-host || echo "$1" >>{names}\n',
                })
                done = subprocess.run(["sh", Path(env("SOURCE_DIR")) / "scripts/check-reproducible.sh", self.first],
                                      capture_output=True, text=True, timeout=300, env=environment)
                self.assertEqual(0, done.returncode, done.stdout + done.stderr)
                other_host = case == "allowed"
                self.assertEqual(other_host, "under host name corvane-second-build" in done.stdout, done.stdout)
                self.assertIn("check-reproducible: building again in ", done.stdout)
                self.assertEqual(["corvane-second-build"] if other_host else [],
                                 names.read_text().splitlines() if names.exists() else [])

    def test_the_host_name_is_searched_when_it_is_long_enough(self):
        # Eight characters and more are searched for; a shorter name would be
        # found by chance, so it is not.
        for host, status in (("buildhst", 1), ("bldhost", 0)):
            with self.subTest(host=host):
                self.make_trees()
                for tree in (self.first, self.second):
                    dll = tree / SHIPPED[0]
                    dll.write_bytes(dll.read_bytes() + host.encode())
                done = self.compare(host)
                self.assertEqual(status, done.returncode, done.stdout + done.stderr)
                self.assertEqual(status == 1, f"FOUND      '{host}' in {SHIPPED[0]}\n" in done.stdout, done.stdout)

    def test_uncommitted_changes_reach_the_second_tree(self):
        # A checkout with the script, changed after its commit; the stand-in
        # for cmake fails the second build unless the change is there and
        # the clone was configured first.
        stub = self.scratch / "bin"
        stub.mkdir()
        initial_cache = self.scratch / "initial-cache.cmake"
        (stub / "cmake").write_text('#!/bin/sh\n'
                                    f'[ "$1" = --build ] || {{ touch configured; [ "$3" = -C ] && cp "$4" {initial_cache}; exit 0; }}\n'
                                    '[ -f "$(dirname "$2")/configured" ] || exit 1\n'
                                    'grep -q changed "$(dirname "$2")/note.txt" || exit 1\n'
                                    f'mkdir -p "$2" && cp -R "{self.second}/." "$2/"\n')
        (stub / "cmake").chmod(0o755)
        git = ["git", "-c", "user.name=Test", "-c", "user.email=test@example.invalid"]
        cases = [("a committed file changed", True), ("a new file", False)]
        for what, committed in cases:
            with self.subTest(case=what):
                checkout = Path(tempfile.mkdtemp(prefix="corvane-checkout-", dir=self.scratch))
                (checkout / "scripts").mkdir()
                for name in ("check-reproducible.sh", "job-count.sh"):
                    shutil.copy(Path(env("SOURCE_DIR")) / "scripts" / name, checkout / "scripts" / name)
                if committed:
                    (checkout / "note.txt").write_text("as committed\n")
                subprocess.run([*git, "init", "-q", checkout], check=True)
                subprocess.run([*git, "-C", checkout, "add", "."], check=True)
                subprocess.run([*git, "-C", checkout, "commit", "-q", "-m", "sources"], check=True)
                (checkout / "note.txt").write_text("changed\n")
                done = subprocess.run(["sh", checkout / "scripts/check-reproducible.sh", self.first],
                                      capture_output=True, text=True, timeout=300,
                                      env=dict(os.environ, PATH=f"{stub}:{os.environ['PATH']}"))
                self.assertEqual(0, done.returncode, done.stdout + done.stderr)
                self.assertIn("uncommitted changes are copied into the second tree", done.stdout)

        # The second build gets the first's languages, their options and
        # their PO folder, moved into the second tree when it was in the first.
        for translations, expected in ((f"{checkout}/samples/translations", "/sources/samples/translations"),
                                       ("/elsewhere/po", "/elsewhere/po")):
            with self.subTest(translations=translations):
                (self.first / "CMakeCache.txt").write_text(
                    "CORVANE_LANGUAGES:STRING=de;ar\n"
                    "CORVANE_LANGUAGE_OPTIONS_ar:UNINITIALIZED=--substitute;--fail-on=fuzzy\n"
                    f"CORVANE_TRANSLATIONS_DIR:PATH={translations}\nCORVANE_SANITIZE:BOOL=OFF\n")
                done = subprocess.run(["sh", checkout / "scripts/check-reproducible.sh", self.first],
                                      capture_output=True, text=True, timeout=300,
                                      env=dict(os.environ, PATH=f"{stub}:{os.environ['PATH']}"))
                self.assertEqual(0, done.returncode, done.stdout + done.stderr)
                lines = initial_cache.read_text().splitlines()
                self.assertEqual(['set(CORVANE_LANGUAGES "de;ar" CACHE STRING "")',
                                  'set(CORVANE_LANGUAGE_OPTIONS_ar "--substitute;--fail-on=fuzzy" CACHE STRING "")'],
                                 lines[:2])
                self.assertEqual(3, len(lines), lines)
                self.assertTrue(lines[2].startswith('set(CORVANE_TRANSLATIONS_DIR "'), lines)
                self.assertTrue(lines[2].endswith(f'{expected}" CACHE PATH "")'), lines)

    def test_a_missing_binary_is_refused(self):
        # The English library, and a language library the first build made.
        for file in (SHIPPED[0], SHIPPED[3]):
            with self.subTest(file=file):
                self.make_trees()
                (self.second / file).unlink()
                done = self.compare()
                self.assertEqual(1, done.returncode)
                self.assertIn(f"{self.second}/{file} is missing", done.stderr)


class ReadmeCommands(unittest.TestCase):
    """scripts/readme-command.sh N: the README's Nth line indented as code,
    which .ci/run runs as the README's first and second command."""

    def command(self, *arguments):
        return run(Path(env("SOURCE_DIR")) / "scripts/readme-command.sh", *arguments)

    def test_one_or_two_arguments_or_the_usage(self):
        readme = Path(env("SOURCE_DIR")) / "README.md"
        for arguments in ((), (1, readme, "extra")):
            with self.subTest(arguments=len(arguments)):
                done = self.command(*arguments)
                self.assertEqual(2, done.returncode, done.stdout)
                self.assertEqual("", done.stdout)
                self.assertIn("usage: readme-command.sh N [README]", done.stderr)

    def test_the_readme_gives_its_two_commands_in_order(self):
        readme = Path(env("SOURCE_DIR")) / "README.md"
        first, second = self.command(1, readme), self.command(2, readme)
        self.assertEqual(0, first.returncode, first.stderr)
        self.assertTrue(first.stdout.startswith("./scripts/install-deps.sh && cmake --preset default && "),
                        first.stdout)
        self.assertTrue(first.stdout.endswith(" ./build/setup/usernest\n"), first.stdout)
        self.assertEqual("./scripts/run-tests.sh\n", second.stdout)

    def test_only_lines_indented_by_four_blanks_count(self):
        with tempfile.TemporaryDirectory() as scratch:
            readme = Path(scratch) / "README.md"
            readme.write_text("# Title\n"
                              "Text that mentions    four blanks inside.\n"
                              "\n"
                              "        deeper, as in a list item\n"
                              "\tafter a tab\n"
                              "    first  command --with 'quotes'\n"
                              "\n"
                              "     five blanks\n"
                              "    second\n")
            # (N, status, printed, what standard error says)
            cases = [(1, 0, "first  command --with 'quotes'\n", ""),
                     (2, 0, "second\n", ""),
                     (3, 1, "", "has fewer than 3 commands"),
                     (0, 2, "", "usage: readme-command.sh N [README]")]
            for number, status, printed, says in cases:
                with self.subTest(number=number):
                    done = self.command(number, readme)
                    self.assertEqual(status, done.returncode, done.stderr)
                    self.assertEqual(printed, done.stdout)
                    self.assertIn(says, done.stderr)
            # Too few or too many arguments.
            for arguments in ([], [1, readme, readme]):
                with self.subTest(arguments=len(arguments)):
                    done = run(Path(env("SOURCE_DIR")) / "scripts/readme-command.sh", *arguments)
                    self.assertEqual(2, done.returncode, done.stderr)
                    self.assertEqual("", done.stdout)
                    self.assertIn("usage: readme-command.sh N [README]", done.stderr)


class CiRefusesBeforeBootstrapping(unittest.TestCase):
    """.ci/run on a copy of the repository's layout, with stand-ins for id,
    git, debootstrap and the archive lookup: it stops, before it bootstraps
    anything, when it is not root or the README lacks one of its two
    commands, and goes on to bootstrap when both are there."""

    def test_root_and_both_readme_commands_or_no_bootstrap(self):
        scratch = Path(tempfile.mkdtemp(prefix="corvane-ci-"))
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        source = Path(env("SOURCE_DIR"))
        (scratch / ".ci").mkdir()
        (scratch / "scripts").mkdir()
        shutil.copyfile(source / ".ci/run", scratch / ".ci/run")
        shutil.copy(source / "scripts/readme-command.sh", scratch / "scripts/readme-command.sh")
        (scratch / "scripts/debian-archive.sh").write_text('#!/bin/sh\necho "archive-of-$1"\n')
        (scratch / "scripts/debian-archive.sh").chmod(0o755)
        calls = scratch / "calls"
        both = "# Corvane\n\n    ./install-and-run\n\n    ./every-test\n"
        # (user id, README, status, what standard error says, debootstrap called)
        cases = [("1000", both, 1, "ci: must run as root", False),
                 ("0", "# Corvane\n\n    ./install-and-run\n", 1, "has fewer than 2 commands", False),
                 ("0", "# Corvane\n", 1, "has fewer than 1 commands", False),
                 ("0", both, 1, "ci: bootstrapping Debian 12 (minbase) took", True)]
        for uid, readme, status, says, bootstrapped in cases:
            with self.subTest(uid=uid, readme=readme):
                (scratch / "README.md").write_text(readme)
                calls.write_text("")
                environment = stand_ins(scratch / "bin", {
                    "id": f"echo {uid}\n", "git": "echo 0123abcd\n",
                    "debootstrap": f'echo "debootstrap $*" >>{calls}\nexit 1\n'})
                environment["CORVANE_CI_ROOT"] = str(scratch / "root")
                done = subprocess.run(["sh", scratch / ".ci/run"], capture_output=True, text=True,
                                      timeout=60, env=environment)
                self.assertEqual(status, done.returncode, done.stdout + done.stderr)
                self.assertIn(says, done.stdout + done.stderr)
                made = calls.read_text().splitlines()
                self.assertEqual(bootstrapped, len(made) == 1, made)
                if bootstrapped:
                    self.assertIn("archive-of-bookworm", made[0])


class CheckTidyVerdict(unittest.TestCase):
    """check-tidy.sh passes only when run-clang-tidy succeeds and reports
    nothing; here run-clang-tidy is a stand-in with a chosen log and status."""

    def test_a_finding_or_a_failed_run_fails_the_check(self):
        scratch = Path(tempfile.mkdtemp(prefix="corvane-tidy-"))
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        (scratch / "compile_commands.json").write_text("[]\n")
        script = Path(env("SOURCE_DIR")) / "scripts/check-tidy.sh"
        # (what run-clang-tidy prints, its status, check-tidy's status, what it says)
        cases = [("", 0, 0, "check-tidy: no findings"),
                 ("a.cpp:1:1: warning: something [check]\n", 0, 1, "check-tidy: findings above"),
                 ("", 1, 1, "check-tidy: findings above")]
        for printed, status, expected, says in cases:
            with self.subTest(printed=printed, status=status):
                environment = stand_ins(scratch / "bin", {"run-clang-tidy": f"printf '{printed}'\nexit {status}\n"})
                done = subprocess.run(["sh", script, scratch], capture_output=True, text=True, timeout=60,
                                      env=environment)
                self.assertEqual(expected, done.returncode, done.stdout + done.stderr)
                self.assertIn(says, done.stdout + done.stderr)
        (scratch / "compile_commands.json").unlink()
        done = subprocess.run(["sh", script, scratch], capture_output=True, text=True, timeout=60)
        self.assertEqual(2, done.returncode)
        self.assertIn("configure first", done.stderr)

    def test_a_test_suite_named_with_test_at_its_end_fails_the_check(self):
        scratch = Path(tempfile.mkdtemp(prefix="corvane-tidy-names-"))
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        (scratch / "scripts").mkdir()
        (scratch / "tests/area").mkdir(parents=True)
        shutil.copy(Path(env("SOURCE_DIR")) / "scripts/check-tidy.sh", scratch / "scripts/check-tidy.sh")
        shutil.copy(Path(env("SOURCE_DIR")) / "scripts/job-count.sh", scratch / "scripts/job-count.sh")
        (scratch / "build").mkdir()
        (scratch / "build/compile_commands.json").write_text("[]\n")
        environment = stand_ins(scratch / "bin", {"run-clang-tidy": "exit 0\n"})
        # (the test file, check-tidy's status, what it says)
        cases = [("TEST(HiveFile, Loads) {}\nTEST_F(Latest, Saves) {}\n", 0, "check-tidy: no findings"),
                 ("TEST(HiveFile, Loads) {}\nTEST_F(HiveFileTest, Saves) {}\n", 1,
                  'tests/area/a_test.cpp:2:TEST_F(HiveFileTest, Saves) {}: a test suite named with "Test" at its end'),
                 ("TEST_P( CopyTest, Copies) {}\n", 1, "TEST_P( CopyTest, Copies) {}: a test suite named")]
        for text, status, says in cases:
            with self.subTest(text=text):
                shutil.rmtree(scratch / ".git", ignore_errors=True)
                (scratch / "tests/area/a_test.cpp").write_text(text)
                subprocess.run(["git", "init", "-q", scratch], check=True)
                subprocess.run(["git", "-C", scratch, "add", "."], check=True)
                done = subprocess.run(["sh", scratch / "scripts/check-tidy.sh"], capture_output=True, text=True,
                                      timeout=60, env=environment)
                self.assertEqual(status, done.returncode, done.stdout + done.stderr)
                self.assertIn(says, done.stdout + done.stderr)


class CheckScriptsVerdict(unittest.TestCase):
    """check-scripts.sh fails on a shellcheck or pyflakes finding and on a
    script named against the rule, in a scratch checkout of a few files."""

    def test_each_kind_of_finding_fails_and_is_named(self):
        scratch = Path(tempfile.mkdtemp(prefix="corvane-check-scripts-"))
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        (scratch / "scripts").mkdir()
        shutil.copyfile(Path(env("SOURCE_DIR")) / "scripts/check-scripts.sh", scratch / "scripts/check-scripts.sh")
        clean = {"scripts/run-all.sh": "#!/bin/sh\necho \"$1\"\n", "tools/make_table.py": "import os\nos.sep\n"}
        # (a file added to the clean ones, its text, what check-scripts says)
        cases = [(None, None, "check-scripts: no findings in 3 files"),
                 ("scripts/quoted.sh", "#!/bin/sh\necho $1\n", "scripts/quoted.sh:2:6: note: Double quote"),
                 ("tools/unused.py", "import os\n", "tools/unused.py:1:1: 'os' imported but unused"),
                 ("scripts/run_all_tests.sh", "#!/bin/sh\n", "scripts/run_all_tests.sh: a command in scripts/ is"),
                 ("tools/make-table.py", "", "tools/make-table.py: a script outside scripts/ is")]
        for added, text, says in cases:
            with self.subTest(added=added):
                shutil.rmtree(scratch / ".git", ignore_errors=True)
                for name in ("scripts/quoted.sh", "tools/unused.py", "scripts/run_all_tests.sh", "tools/make-table.py"):
                    (scratch / name).unlink(missing_ok=True)
                files = dict(clean, **({added: text} if added else {}))
                for name, body in files.items():
                    (scratch / name).parent.mkdir(exist_ok=True)
                    (scratch / name).write_text(body)
                subprocess.run(["git", "init", "-q", scratch], check=True)
                subprocess.run(["git", "-C", scratch, "add", "."], check=True)
                done = run(scratch / "scripts/check-scripts.sh")
                self.assertEqual(0 if added is None else 1, done.returncode, done.stdout + done.stderr)
                self.assertIn(says, done.stdout + done.stderr)
        # A finding of one kind does not hide those of the others.
        for name, body in (("scripts/quoted.sh", "#!/bin/sh\necho $1\n"), ("tools/unused.py", "import os\n"),
                           ("tools/make-table.py", "")):
            (scratch / name).write_text(body)
        subprocess.run(["git", "-C", scratch, "add", "."], check=True)
        done = run(scratch / "scripts/check-scripts.sh")
        self.assertEqual(1, done.returncode)
        for says in ("scripts/quoted.sh:2:6", "'os' imported but unused", "tools/make-table.py: a script outside"):
            self.assertIn(says, done.stdout + done.stderr)


class CommitMessages(unittest.TestCase):
    """check-commit-message.sh, the commit-msg hook: the one form of a
    subject, the blank line and a body."""

    def test_the_form_of_a_message(self):
        script = Path(env("SOURCE_DIR")) / "scripts/check-commit-message.sh"
        scratch = Path(tempfile.mkdtemp(prefix="corvane-commit-message-"))
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        message = scratch / "message"
        # (the message, what the hook says; nothing means it is accepted)
        cases = [("reader: refuse a name past the directory\n\nWhy.\n", None),
                 ("docs/testing.md: one table\n\nWhy.\n# a comment git adds\n", None),
                 ("make-locales test: a run without a locale\n\nWhy.\n", None),
                 ("usernest Wine suites: one status table\n\nWhy.\n", None),
                 ("the usernest Wine suites: one status table\n\nWhy.\n", "is not \"area: what changed\""),
                 ("Merge branch 'kit': the build as a gate\n\nWhat it brought.\n", None),
                 ("Merge branch 'kit'\n\nWhat it brought.\n", "is not \"area: what changed\""),
                 ("Refuse a name past the directory\n\nWhy.\n", "is not \"area: what changed\""),
                 ("reader: " + "x" * 64 + "\n\nWhy.\n", None),
                 ("reader: " + "x" * 65 + "\n\nWhy.\n", "the subject has 73 characters, more than 72"),
                 ("reader: a subject\nWhy at once.\n", "the second line is not blank"),
                 ("reader: a subject\n", "there is no body saying why"),
                 ("reader: a subject\n\n# only git's comment\n", "there is no body saying why"),
                 ("# nothing but git's comments\n", "there is no body saying why")]
        for text, says in cases:
            with self.subTest(text=text):
                message.write_text(text)
                done = run(script, message)
                self.assertEqual(0 if says is None else 1, done.returncode, done.stderr)
                if says is not None:
                    self.assertIn(says, done.stderr)
        for arguments in ((), (scratch / "missing",)):
            done = run(script, *arguments)
            self.assertEqual(2, done.returncode)
            self.assertIn("usage: check-commit-message.sh MESSAGE_FILE", done.stderr)


class JobCount(unittest.TestCase):
    """job-count.sh gives the machine's processors, or CORVANE_JOBS, and
    refuses a CORVANE_JOBS that is not a count."""

    def test_the_machine_or_the_setting_or_a_refusal(self):
        script = Path(env("SOURCE_DIR")) / "scripts/job-count.sh"
        processors = str(len(os.sched_getaffinity(0)))
        # (CORVANE_JOBS, status, what it prints)
        cases = [(None, 0, processors), ("", 0, processors), ("3", 0, "3"),
                 ("0", 2, "CORVANE_JOBS must be a whole number above 0, not '0'"),
                 ("two", 2, "not 'two'"), ("-1", 2, "not '-1'")]
        for setting, status, says in cases:
            with self.subTest(setting=setting):
                environment = {name: value for name, value in os.environ.items() if name != "CORVANE_JOBS"}
                if setting is not None:
                    environment["CORVANE_JOBS"] = setting
                done = subprocess.run(["sh", script], capture_output=True, text=True, timeout=60, env=environment)
                self.assertEqual(status, done.returncode, done.stderr)
                if status == 0:
                    self.assertEqual(says, done.stdout.strip())
                else:
                    self.assertEqual("", done.stdout)
                    self.assertIn(says, done.stderr)


class InstallDeps(unittest.TestCase):
    """install-deps.sh runs itself through sudo unless it is root, and as root
    installs the packages and makes the locales (stand-ins for id, sudo and
    apt-get, and for make-locales.sh beside a copy of the script)."""

    def test_only_root_installs_and_anyone_else_goes_through_sudo(self):
        scratch = Path(tempfile.mkdtemp(prefix="corvane-install-deps-"))
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        script = scratch / "install-deps.sh"
        shutil.copyfile(Path(env("SOURCE_DIR")) / "scripts/install-deps.sh", script)
        calls = scratch / "calls"
        (scratch / "make-locales.sh").write_text(f'#!/bin/sh\necho "make-locales $*" >>{calls}\n')
        (scratch / "make-locales.sh").chmod(0o755)
        record = f'echo "$(basename "$0") $*" >>{calls}\n'
        for uid, expected in (("1000", [f"sudo {script} --flag"]),
                              ("0", ["apt-get update -q", "apt-get install", "make-locales en_US.UTF-8"])):
            with self.subTest(uid=uid):
                calls.write_text("")
                environment = stand_ins(scratch / "bin", {"id": f"echo {uid}\n", "sudo": record, "apt-get": record})
                done = subprocess.run(["sh", script, "--flag"], capture_output=True, text=True, timeout=60,
                                      env=environment)
                self.assertEqual(0, done.returncode, done.stdout + done.stderr)
                made = calls.read_text().splitlines()
                self.assertEqual(len(expected), len(made), made)
                for line, start in zip(made, expected):
                    self.assertTrue(line.startswith(start), made)


class MakeLocales(unittest.TestCase):
    """make-locales.sh enables each locale in the locale.gen it is given (a
    copy here, never /etc/locale.gen) and runs locale-gen, with stand-ins for
    locale-gen and locale."""

    def test_enables_what_exists_and_names_what_does_not(self):
        if not Path("/usr/share/i18n/locales/en_US").exists():
            self.fail("needs the locale sources (Debian package locales)")
        scratch = Path(tempfile.mkdtemp(prefix="corvane-locales-"))
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        script = Path(env("SOURCE_DIR")) / "scripts/make-locales.sh"
        config, calls = scratch / "locale.gen", scratch / "calls"
        environment = stand_ins(scratch / "bin", {
            "locale-gen": f'echo "locale-gen $*" >>{calls}\n',
            "locale": 'printf "C.utf8\\nen_US.utf8\\nde_DE.utf8\\nfr_FR.utf8\\n"\n'})
        environment["CORVANE_LOCALE_GEN"] = str(config)
        # (locales asked for, status, what standard error says, the lines enabled afterwards)
        cases = [(["en_US.UTF-8"], 0, "", ["en_US.UTF-8 UTF-8"]),
                 (["de_DE.UTF-8"], 0, "", ["en_US.UTF-8 UTF-8", "de_DE.UTF-8 UTF-8"]),
                 (["fr_FR.UTF-8"], 0, "", ["fr_FR.UTF-8 UTF-8", "en_US.UTF-8 UTF-8"]),
                 (["xx_XX.UTF-8"], 1, "xx_XX.UTF-8: no such locale", ["en_US.UTF-8 UTF-8"]),
                 (["ja_JP.UTF-8"], 1, "locale ja_JP.UTF-8 is missing after locale-gen",
                  ["en_US.UTF-8 UTF-8", "ja_JP.UTF-8 UTF-8"]),
                 (["en_US"], 1, "give a UTF-8 locale", ["en_US.UTF-8 UTF-8"]),
                 ([], 1, "no locale given", ["en_US.UTF-8 UTF-8"])]
        for names, status, says, enabled in cases:
            with self.subTest(names=names):
                config.write_text("# fr_FR.UTF-8 UTF-8\nen_US.UTF-8 UTF-8\n")
                calls.write_text("")
                done = subprocess.run(["sh", script, *names], capture_output=True, text=True, timeout=60,
                                      env=environment)
                self.assertEqual(status, done.returncode, done.stdout + done.stderr)
                self.assertIn(says, done.stderr)
                lines = [line for line in config.read_text().splitlines() if not line.startswith("#")]
                self.assertEqual(enabled, lines)
                self.assertEqual(["locale-gen --keep-existing"] if status == 0 or "after" in says else [],
                                 calls.read_text().splitlines())


class ScriptsRefuseWhatTheyCannotRun(unittest.TestCase):
    """Each script's refusal of a call it cannot run: the status, the message
    on standard error, and nothing else done."""

    def test_each_refusal_has_its_status_and_message(self):
        source = Path(env("SOURCE_DIR")) / "scripts"
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            (scratch / "key.p12").write_bytes(b"")
            (scratch / "lib.dll").write_bytes(b"MZ")
            # A PATH that holds the shell's own tools but no osslsigncode.
            tools = scratch / "bin"
            tools.mkdir()
            for tool in ("dirname", "cat", "mktemp", "rm", "cp", "mv"):
                found = shutil.which(tool)
                if found:
                    (tools / tool).symlink_to(found)
            user = scratch / "user-bin"
            user.mkdir()
            (user / "id").write_text("#!/bin/sh\necho 1000\n")
            (user / "id").chmod(0o755)
            cases = [
                ("check-reproducible.sh", ["--compare", scratch], {}, 2,
                 "usage: check-reproducible.sh --compare FIRST_BUILD_DIR SECOND_BUILD_DIR"),
                ("debian-archive.sh", [], {}, 2, "usage: debian-archive.sh SUITE"),
                ("readme-command.sh", [1, scratch / "absent.md"], {}, 2,
                 f"readme-command.sh: cannot read {scratch}/absent.md"),
                ("sign-binaries.sh", [scratch / "lib.dll"],
                 {"CORVANE_SIGN_PKCS12": str(scratch / "key.p12"), "CORVANE_SIGN_PASSWORD": "",
                  "PATH": str(tools)}, 1,
                 "sign-binaries.sh: osslsigncode is not installed (Debian package osslsigncode)"),
                ("run-i686-wine-tests.sh", [scratch], {"PATH": f"{user}:{os.environ['PATH']}"}, 1,
                 "run-i686-wine-tests: needs root (chroot, mount, binfmt_misc)"),
                # A relative root is refused too, but only after the binaries.
                ("run-i686-wine-tests.sh", [scratch], {"CORVANE_I686_WINE_ROOT": "relative-root"}, 1,
                 f"run-i686-wine-tests: {scratch}/windows-i686/setup/usernest.exe is missing: build first"),
            ]
            for script, arguments, environment, status, says in cases:
                with self.subTest(script=script):
                    done = subprocess.run([shutil.which("sh"), source / script, *map(str, arguments)],
                                          capture_output=True, text=True, timeout=60,
                                          env=dict(os.environ, **environment))
                    self.assertEqual(status, done.returncode, done.stdout + done.stderr)
                    self.assertIn(says, done.stderr)
                    self.assertEqual("", done.stdout)
            self.assertEqual(b"MZ", (scratch / "lib.dll").read_bytes())


class RepeatWineSuites(unittest.TestCase):
    """repeat-wine-suites.sh with stand-ins for cmake and ctest: the Wine
    suites run N times while the checkout is built again and again as load,
    the first red run ends it, and the load stops with the script."""

    def test_runs_until_the_first_red_run_under_load_of_this_checkout(self):
        source = Path(env("SOURCE_DIR"))
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            build = scratch / "build"
            build.mkdir()
            calls, runs = scratch / "calls.log", scratch / "runs.log"
            environment = stand_ins(scratch / "bin", {
                "cmake": f'echo "cmake $*" >>{calls}\nsleep 0.1\n',
                # Each run waits for the load to start, then takes its status
                # from the list of statuses, one a run.
                "ctest": f'i=0; until grep -q "^cmake -S" {calls} 2>/dev/null || [ $i -ge 100 ]; do sleep 0.1; i=$((i+1)); done\n'
                         f'echo "ctest $*" >>{runs}\n'
                         f'exit $(sed -n "$(wc -l <{runs})p" {scratch}/statuses)\n',
            })
            for statuses, status, says in (("0 0", 0, "2 of 2 runs green"), ("0 5 0", 1, "run 2: RED after")):
                with self.subTest(statuses=statuses):
                    for log in (calls, runs):
                        log.unlink(missing_ok=True)
                    (scratch / "statuses").write_text(statuses.replace(" ", "\n") + "\n")
                    done = subprocess.run(["sh", source / "scripts/repeat-wine-suites.sh", "3" if status else "2", build],
                                          capture_output=True, text=True, timeout=60, env=environment)
                    self.assertEqual(status, done.returncode, done.stdout + done.stderr)
                    self.assertIn(says, done.stdout)
                    self.assertEqual([f"ctest --test-dir {build} -L wine -j2 --output-on-failure"] * 2,
                                     runs.read_text().splitlines())
                    load = calls.read_text().splitlines()[0].split()
                    self.assertEqual(["cmake", "-S", str(source), "-B"], load[:4])
                    self.assertEqual(["-DCORVANE_CROSS_BUILDS=OFF"], load[5:])
                    # The load's folder is gone and nothing builds any more.
                    self.assertFalse(Path(load[4]).parent.exists(), load[4])
                    before = calls.read_text()
                    time.sleep(0.5)
                    self.assertEqual(before, calls.read_text())


class RunTests(unittest.TestCase):
    """run-tests.sh on a copy of the checkout's layout with stand-ins for
    cmake and ctest: a red run of the main suites still runs the sanitizer
    suites, and the status is the red one."""

    def test_a_red_main_run_still_runs_the_sanitizer_suites(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            (scratch / "scripts").mkdir()
            (scratch / "build").mkdir()
            for script in ("run-tests.sh", "job-count.sh"):
                shutil.copy(Path(env("SOURCE_DIR")) / "scripts" / script, scratch / "scripts")
            calls = scratch / "calls.log"
            environment = stand_ins(scratch / "bin", {
                "cmake": f'echo "cmake $*" >>{calls}\n',
                "ctest": f'echo "ctest $*" >>{calls}\n[ "$2" = sanitize ] || exit 8\n',
            })
            done = subprocess.run(["sh", scratch / "scripts/run-tests.sh"], capture_output=True,
                                  text=True, timeout=60, env=dict(environment, CORVANE_JOBS="2"))
            self.assertEqual(8, done.returncode, done.stdout + done.stderr)
            ctests = [line for line in calls.read_text().splitlines() if line.startswith("ctest")]
            self.assertEqual(["ctest --preset default -j2", "ctest --preset sanitize -j2"], ctests)


if __name__ == "__main__":
    unittest.main(verbosity=2)
