"""Signing the shipped binaries with a throwaway self-signed certificate:
the signatures verify, the signature only adds to the file, each checksum
file is written again for the signed bytes, strtable reads the signed
corvmsg.dll as the unsigned one, the password never shows, and a failed
signing leaves the file as it was. The signed copies stay in
SIGNED_DIR for the Wine suites that run them."""

import hashlib
import os
import re
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

from pe_layout import CERTIFICATE_DIRECTORY, read_layout

PASSWORD = "throwaway-Pa55word-7f3c"


def env(name):
    value = os.environ.get(name)
    if not value:
        raise SystemExit(f"environment variable {name} is not set (run through ctest)")
    return value


class Signing(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="corvane-signing-"))
        cls.certificate = cls.scratch / "certificate.pem"
        cls.pkcs12 = cls.scratch / "certificate.p12"
        key = cls.scratch / "key.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                        "-subj", "/CN=Corvane throwaway test certificate", "-keyout", key, "-out", cls.certificate],
                       check=True, capture_output=True)
        subprocess.run(["openssl", "pkcs12", "-export", "-inkey", key, "-in", cls.certificate, "-out", cls.pkcs12,
                        "-passout", "env:PKCS12_PASSWORD"],
                       check=True, capture_output=True, env=dict(os.environ, PKCS12_PASSWORD=PASSWORD))
        # Two files without a password: one without any protection, as
        # "-keypbe NONE -certpbe NONE -nomac" writes it, and one encrypted and
        # checked with the empty password, as plain "-passout pass:" writes it.
        cls.pkcs12_without_password = {}
        for name, options in (("unprotected", ["-keypbe", "NONE", "-certpbe", "NONE", "-nomac"]),
                              ("empty password", [])):
            path = cls.scratch / (name.replace(" ", "-") + ".p12")
            subprocess.run(["openssl", "pkcs12", "-export", "-inkey", key, "-in", cls.certificate, "-out", path,
                            *options, "-passout", "pass:"], check=True, capture_output=True)
            cls.pkcs12_without_password[name] = path

        # osslsigncode behind a wrapper that records its arguments, as the
        # process list would show them: one argument a line, each call ended
        # by a line "--end--", so that two words passed as one show.
        wrapper_dir = cls.scratch / "bin"
        wrapper_dir.mkdir()
        cls.arguments = cls.scratch / "osslsigncode-arguments.txt"
        wrapper = wrapper_dir / "osslsigncode"
        wrapper.write_text(f'#!/bin/sh\nprintf "%s\\n" "$@" --end-- >> "{cls.arguments}"\n'
                           f'exec {shutil.which("osslsigncode")} "$@"\n')
        wrapper.chmod(wrapper.stat().st_mode | stat.S_IEXEC)
        cls.path = f"{wrapper_dir}:{os.environ['PATH']}"
        # The version in use: signing must work with Debian 12's own (2.5) and newer.
        version = subprocess.run(["osslsigncode", "--version"], capture_output=True, text=True)
        print("signing with", (version.stdout or version.stderr).splitlines()[0], flush=True)

        builds = Path(env("CROSS_BUILDS"))
        cls.unsigned = {"corvmsg.dll": builds / "windows-i686/strings/corvmsg.dll",
                        "i686/usernest.exe": builds / "windows-i686/setup/usernest.exe",
                        "x86_64/usernest.exe": builds / "windows-x86_64/setup/usernest.exe"}
        cls.signed_dir = Path(env("SIGNED_DIR"))
        shutil.rmtree(cls.signed_dir, ignore_errors=True)
        cls.signed = {}
        for name, path in cls.unsigned.items():
            cls.signed[name] = cls.signed_dir / name
            cls.signed[name].parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, cls.signed[name])
            # With the build's checksum of the unsigned file, as a release
            # folder holds it before signing.
            shutil.copyfile(f"{path}.sha256", f"{cls.signed[name]}.sha256")
        cls.signing = cls.sign(*cls.signed.values())
        cls.signing_arguments = cls.arguments.read_text()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    @classmethod
    def sign(cls, *files, script="SIGN_SCRIPT", **overrides):
        """Runs the signing script; an override of None unsets that variable."""
        variables = {"PATH": cls.path, "CORVANE_SIGN_PKCS12": str(cls.pkcs12), "CORVANE_SIGN_PASSWORD": PASSWORD}
        variables.update(overrides)
        environment = {k: v for k, v in os.environ.items() if not k.startswith("CORVANE_SIGN_")}
        environment.update({k: v for k, v in variables.items() if v is not None})
        return subprocess.run([shutil.which("sh"), env(script), *map(str, files)], env=environment, capture_output=True,
                              text=True, timeout=120)

    def scratch_copy(self, name):
        copy = self.scratch / name.replace("/", "-")
        shutil.copyfile(self.unsigned[name], copy)
        return copy

    def strtable(self, *args):
        return subprocess.run([env("STRTABLE_TOOL"), *map(str, args)], capture_output=True, timeout=60)

    def test_osslsigncode_verifies_each_signed_file_and_refuses_the_unsigned(self):
        self.assertEqual(0, self.signing.returncode, self.signing.stderr)
        for name in self.signed:
            with self.subTest(file=name):
                for path, expected in ((self.signed[name], 0), (self.unsigned[name], 1)):
                    done = subprocess.run(["osslsigncode", "verify", "-CAfile", self.certificate, "-in", path],
                                          capture_output=True, text=True, timeout=60)
                    self.assertEqual(expected, 0 if done.returncode == 0 else 1, done.stdout + done.stderr)
                    if expected == 0:
                        # Signed with SHA-256, as osslsigncode reads the signature back.
                        digest = re.search(r"^Message digest algorithm\s*:\s*(\S+)", done.stdout, re.M)
                        self.assertEqual("SHA256", digest and digest.group(1), "the digest of the signature")

    def test_signature_only_adds_a_certificate_table_after_the_image(self):
        for name in self.signed:
            with self.subTest(file=name):
                unsigned = self.unsigned[name].read_bytes()
                signed = self.signed[name].read_bytes()
                before, after = read_layout(unsigned), read_layout(signed)
                offset, size = after.directories[CERTIFICATE_DIRECTORY]
                self.assertEqual((0, 0), before.directories[CERTIFICATE_DIRECTORY])
                self.assertGreater(size, 0)
                self.assertEqual(len(signed), offset + size)
                self.assertEqual(before.raw_end, after.raw_end)
                # The header's checksum and certificate entry aside, the image is unchanged.
                differing = [i for i in range(len(unsigned)) if unsigned[i] != signed[i]]
                pe = int.from_bytes(unsigned[0x3C:0x40], "little")
                optional = pe + 24
                checksum = range(optional + 64, optional + 68)
                directory_start = optional + (112 if unsigned[optional + 1] == 2 else 96)
                certificate_entry = range(directory_start + 8 * CERTIFICATE_DIRECTORY,
                                          directory_start + 8 * CERTIFICATE_DIRECTORY + 8)
                self.assertEqual([], [i for i in differing if i not in checksum and i not in certificate_entry])
                self.assertTrue(signed[offset:].find(b"Corvane throwaway test certificate") > 0)

    def test_checksum_files_are_written_again_for_the_signed_bytes(self):
        # What docs/release.md tells administrators to run beside the files.
        for name, path in self.signed.items():
            with self.subTest(file=name):
                checksum = subprocess.run(["sha256sum", "-c", path.name + ".sha256"], cwd=path.parent,
                                          capture_output=True, text=True)
                self.assertEqual(0, checksum.returncode, checksum.stdout + checksum.stderr)
                self.assertEqual(f"{hashlib.sha256(path.read_bytes()).hexdigest()}  {path.name}\n",
                                 Path(f"{path}.sha256").read_text())
                self.assertEqual([path.name, path.name + ".sha256"],
                                 sorted(p.name for p in path.parent.glob(path.name + "*")))

    def test_checksum_that_cannot_be_written_fails_the_signing(self):
        # A folder in the way of the new checksum file: the signed file stays
        # signed, but the script says the checksum is stale and fails.
        copy = self.scratch_copy("corvmsg.dll")
        blocker = Path(f"{copy}.sha256.new")
        blocker.mkdir()
        try:
            done = self.sign(copy)
        finally:
            blocker.rmdir()
        self.assertEqual(1, done.returncode, done.stdout)
        self.assertIn(f"{copy}: signed, but its checksum could not be written", done.stderr)
        self.assertNotEqual(0, read_layout(copy.read_bytes()).directories[CERTIFICATE_DIRECTORY][1])

    def test_removing_the_signature_gives_back_the_unsigned_bytes(self):
        # What a user does to compare a signed release with their own build.
        for name in self.signed:
            with self.subTest(file=name):
                stripped = self.scratch / ("unsigned-" + name.replace("/", "-"))
                done = subprocess.run(["osslsigncode", "remove-signature", "-in", self.signed[name],
                                       "-out", stripped], capture_output=True, text=True, timeout=60)
                self.assertEqual(0, done.returncode, done.stdout + done.stderr)
                self.assertEqual(self.unsigned[name].read_bytes(), stripped.read_bytes())

    def test_strtable_reads_the_signed_library_as_the_unsigned(self):
        signed, unsigned = self.signed["corvmsg.dll"], self.unsigned["corvmsg.dll"]
        verify = self.strtable("verify", signed)
        self.assertEqual(0, verify.returncode, verify.stdout.decode() + verify.stderr.decode())
        commands = {"dump tsv": lambda dll: ["dump", "--format=tsv", dll],
                    "dump json": lambda dll: ["dump", "--format=json", dll],
                    "fetch": lambda dll: ["fetch", dll, "16", "0x3001", "12352", "27227"]}
        for what, arguments in commands.items():
            with self.subTest(command=what):
                got, expected = self.strtable(*arguments(signed)), self.strtable(*arguments(unsigned))
                self.assertEqual(0, got.returncode, got.stderr)
                self.assertGreater(len(got.stdout), 0)
                self.assertEqual(expected.stdout, got.stdout)

    def test_password_is_no_argument_and_never_printed(self):
        arguments = self.signing_arguments
        self.assertEqual(3, arguments.splitlines().count("-pkcs12"))
        self.assertNotIn(PASSWORD, arguments)
        self.assertNotIn(PASSWORD, self.signing.stdout + self.signing.stderr)
        # No time-stamp server given: none is asked.
        self.assertNotIn("-ts", arguments.split())
        self.assertNotIn("-t", arguments.split())

    def test_failed_signing_leaves_the_file_as_it_was(self):
        cases = [("wrong password", {"CORVANE_SIGN_PASSWORD": "not-" + PASSWORD}, "PKCS#12"),
                 ("no password set", {"CORVANE_SIGN_PASSWORD": None}, "CORVANE_SIGN_PASSWORD is not set"),
                 ("missing certificate", {"CORVANE_SIGN_PKCS12": str(self.scratch / "none.p12")}, "none.p12"),
                 ("no certificate set", {"CORVANE_SIGN_PKCS12": None}, "CORVANE_SIGN_PKCS12 is not set"),
                 ("no osslsigncode", {"PATH": str(self.scratch / "no-programs")}, "osslsigncode is not installed"),
                 # Port 9 (discard) on the loopback: nothing answers there.
                 ("time-stamp server unreachable", {"CORVANE_SIGN_TIMESTAMP_URL": "http://127.0.0.1:9/"}, "failed")]
        for what, overrides, message in cases:
            with self.subTest(case=what):
                copy = self.scratch_copy("corvmsg.dll")
                self.arguments.unlink(missing_ok=True)
                done = self.sign(copy, **overrides)
                self.assertEqual(1, done.returncode)
                self.assertIn(message, done.stderr)
                self.assertNotIn(PASSWORD, done.stdout + done.stderr)
                self.assertEqual(self.unsigned["corvmsg.dll"].read_bytes(), copy.read_bytes())
                self.assertEqual([copy.name], [p.name for p in copy.parent.glob(copy.name + "*")])
                if "CORVANE_SIGN_TIMESTAMP_URL" in overrides:
                    # The option and the URL reach osslsigncode as two words.
                    self.assertIn("\n-ts\nhttp://127.0.0.1:9/\n", self.arguments.read_text())

    def test_files_to_sign_that_are_not_there_are_refused(self):
        cases = [("no file named", [], "sign-binaries.sh: no file to sign"),
                 ("a file that does not exist", [self.scratch / "none.dll"], f"{self.scratch / 'none.dll'}: no such file")]
        for what, files, message in cases:
            with self.subTest(case=what):
                done = self.sign(*files)
                self.assertEqual(1, done.returncode)
                self.assertIn(message, done.stderr)

    def test_checksum_of_a_file_that_is_not_there_is_refused(self):
        missing = self.scratch / "checksum" / "none.dll"
        missing.parent.mkdir(exist_ok=True)
        done = subprocess.run([shutil.which("sh"), Path(env("SIGN_SCRIPT")).parent / "write-checksum.sh", missing],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(1, done.returncode)
        self.assertIn(f"write-checksum.sh: {missing}: no such file", done.stderr)
        self.assertEqual([], list(missing.parent.iterdir()))

    def test_the_build_step_removes_a_binary_whose_signing_failed(self):
        # cmake/finish_shipped_binary.sh, the build's last step of a shipped
        # binary: a failed signing must not leave an unsigned file behind,
        # or the next build would ship it; without a certificate it writes
        # the checksum.
        finish = Path(env("SIGN_SCRIPT")).parent.parent / "cmake/finish_shipped_binary.sh"
        environment = {k: v for k, v in os.environ.items() if not k.startswith("CORVANE_SIGN_")}
        environment["PATH"] = self.path
        for what, settings, status in (("a wrong password", {"CORVANE_SIGN_PKCS12": str(self.pkcs12),
                                                             "CORVANE_SIGN_PASSWORD": "not-" + PASSWORD}, 1),
                                       ("no certificate", {}, 0)):
            with self.subTest(case=what):
                copy = self.scratch_copy("corvmsg.dll")
                (copy.parent / (copy.name + ".sha256")).write_text("stale\n")
                done = subprocess.run([shutil.which("sh"), finish, copy], env=dict(environment, **settings),
                                      capture_output=True, text=True, timeout=120)
                self.assertEqual(status, done.returncode, done.stdout + done.stderr)
                if status:
                    self.assertEqual([], [p.name for p in copy.parent.glob(copy.name + "*")])
                else:
                    self.assertEqual(f"{hashlib.sha256(copy.read_bytes()).hexdigest()}  {copy.name}\n",
                                     (copy.parent / (copy.name + ".sha256")).read_text())

    def test_files_without_a_password_sign_with_an_empty_password(self):
        for what, pkcs12 in self.pkcs12_without_password.items():
            with self.subTest(case=what):
                copy = self.scratch_copy("corvmsg.dll")
                done = self.sign(copy, CORVANE_SIGN_PKCS12=str(pkcs12), CORVANE_SIGN_PASSWORD="")
                self.assertEqual(0, done.returncode, done.stdout + done.stderr)
                verified = subprocess.run(["osslsigncode", "verify", "-CAfile", self.certificate, "-in", copy],
                                          capture_output=True, text=True, timeout=60)
                self.assertEqual(0, verified.returncode, verified.stdout + verified.stderr)

    def test_build_step_signs_then_writes_the_checksum_of_the_signed_file(self):
        copy = self.scratch_copy("i686/usernest.exe")
        done = self.sign(copy, script="FINISH_SCRIPT")
        self.assertEqual(0, done.returncode, done.stderr)
        checksum = subprocess.run(["sha256sum", "-c", copy.name + ".sha256"], cwd=copy.parent,
                                  capture_output=True, text=True)
        self.assertEqual(0, checksum.returncode, checksum.stdout + checksum.stderr)
        self.assertNotEqual(0, read_layout(copy.read_bytes()).directories[CERTIFICATE_DIRECTORY][1])
        # A binary that fails to sign is removed, so the next build links it again.
        failed = self.sign(copy, script="FINISH_SCRIPT", CORVANE_SIGN_PASSWORD="wrong")
        self.assertEqual(1, failed.returncode)
        self.assertFalse(copy.exists())
        self.assertFalse(Path(str(copy) + ".sha256").exists())


if __name__ == "__main__":
    unittest.main(verbosity=2)
