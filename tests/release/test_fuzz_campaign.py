"""scripts/fuzz-campaign.sh on a copy of the checkout's layout, with stand-ins
for the fuzz targets that record how they were run: the options and folders
each target gets, a finding copied to the regression inputs, the corpus kept
where it was named, and each refusal with its message and nothing run."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path


def env(name):
    value = os.environ.get(name)
    if not value:
        raise SystemExit(f"environment variable {name} is not set (run through ctest)")
    return value


# A fuzz target that writes its arguments to calls.log and, when its name
# says so, a crash input where -artifact_prefix points, ending with status 1
# as libFuzzer does after a finding.
STAND_IN = """#!/bin/sh
echo "$(basename "$0") $*" >>"$CALLS"
for argument; do
  case $argument in -artifact_prefix=*) prefix=${argument#-artifact_prefix=} ;; esac
done
echo '#42: cov: 7 ft: 9 corp: 3 exec/s 6 oom/timeout/crash: 0/0/0 time: 60s job: 2 dft_time: 0'
case $0 in
  *crashing*) printf 'bad input' >"${prefix}crash-0123abcd"; exit 1 ;;
esac
"""


class FuzzCampaign(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="corvane-fuzz-campaign-"))
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        self.checkout = self.scratch / "checkout"
        (self.checkout / "scripts").mkdir(parents=True)
        shutil.copy(Path(env("SOURCE_DIR")) / "scripts/fuzz-campaign.sh", self.checkout / "scripts")
        self.build = self.checkout / "build-sanitize"
        self.targets = ["string_library", "manifest", "po_file", "reg_file"]
        for target in self.targets + ["crashing"]:
            program = self.build / "tests/fuzz" / f"fuzz_{target}"
            program.parent.mkdir(parents=True, exist_ok=True)
            program.write_text(STAND_IN)
            program.chmod(0o755)
            (self.checkout / "tests/fuzz/corpus" / target).mkdir(parents=True)
        self.corpus = self.scratch / "corpus"
        self.calls = self.scratch / "calls.log"

    def campaign(self, *arguments):
        return subprocess.run(
            ["sh", self.checkout / "scripts/fuzz-campaign.sh", *map(str, arguments)],
            capture_output=True, text=True, timeout=60,
            env=dict(os.environ, CALLS=str(self.calls), HOME=str(self.scratch / "home")))

    def calls_made(self):
        return self.calls.read_text().splitlines() if self.calls.exists() else []

    def test_each_target_runs_forked_for_its_time_with_the_kept_corpus_first(self):
        run = self.campaign("-m", "3", "-j", "4", "-c", self.corpus, "manifest", "manifest")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        corpus = self.corpus / "manifest"
        expected = (f"fuzz_manifest -fork=4 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 "
                    f"-max_total_time=180 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "
                    f"-artifact_prefix={self.corpus}/findings/manifest/ {corpus} "
                    f"{self.checkout}/tests/fuzz/corpus/manifest {self.build}/tests/fuzz/seeds/manifest")
        self.assertEqual(self.calls_made(), [expected, expected])
        self.assertTrue(corpus.is_dir())
        self.assertIn("fuzz-campaign: manifest: ", run.stdout)
        self.assertIn("0 new findings; last status: #42: cov: 7", run.stdout)

    def test_the_defaults_are_every_target_ten_minutes_two_processes_and_home(self):
        run = self.campaign()
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        calls = self.calls_made()
        self.assertEqual([call.split()[0] for call in calls], [f"fuzz_{t}" for t in self.targets])
        for call in calls:
            self.assertIn(" -fork=2 ", call)
            self.assertIn(" -max_total_time=600 ", call)
        for target in self.targets:
            self.assertTrue((self.scratch / "home/.cache/corvane-fuzz" / target).is_dir())

    def test_the_default_builds_dll_seeds_the_string_table_reader_when_there_is_one(self):
        dll = self.checkout / "build/windows-i686/strings/corvmsg.dll"
        for present in (False, True):
            with self.subTest(dll=present):
                if present:
                    dll.parent.mkdir(parents=True)
                    dll.write_bytes(b"MZ dll")
                run = self.campaign("-m", "1", "-c", self.corpus, "string_library")
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                seed = self.corpus / "string_library/corvmsg.dll"
                self.assertEqual(seed.read_bytes() if seed.exists() else None,
                                 b"MZ dll" if present else None)

    def test_a_finding_is_copied_to_the_regression_inputs_and_fails_the_campaign(self):
        regression = self.checkout / "tests/fuzz/regressions/crashing/crash-0123abcd"
        run = self.campaign("-m", "1", "-c", self.corpus, "crashing", "manifest")
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertEqual(regression.read_bytes(), b"bad input")
        self.assertIn("crashing: finding copied to tests/fuzz/regressions/crashing/crash-0123abcd",
                      run.stdout)
        self.assertIn("1 new findings", run.stdout)
        self.assertEqual(len(self.calls_made()), 2)  # the next target still runs
        # The regression inputs are seeds of the next campaign, and the same
        # finding again is no new one.
        again = self.campaign("-m", "1", "-c", self.corpus, "crashing")
        self.assertIn(f" {self.checkout}/tests/fuzz/regressions/crashing", self.calls_made()[-1])
        self.assertIn("0 new findings", again.stdout)
        self.assertNotIn("finding copied", again.stdout)

    def test_refusals_name_what_is_wrong_and_run_nothing(self):
        cases = [
            (["-m", "0", "manifest"], "minutes (0) and jobs (2) must be at least 1"),
            (["-j", "0", "manifest"], "minutes (10) and jobs (0) must be at least 1"),
            (["-m", "ten", "manifest"], "minutes (ten) and jobs (2) must be whole numbers"),
            (["-c", self.checkout / "corpus", "manifest"], "is inside the checkout: name one outside it"),
            (["-c", self.corpus, "absent"], "no " + str(self.build) + "/tests/fuzz/fuzz_absent: build "
             "the sanitize preset first"),
            (["-x"], "usage: "),
        ]
        for arguments, says in cases:
            with self.subTest(arguments=arguments):
                run = self.campaign(*arguments)
                self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
                self.assertIn(says, run.stderr)
                self.assertEqual(self.calls_made(), [])
        self.assertFalse((self.checkout / "corpus").exists())


if __name__ == "__main__":
    unittest.main()
