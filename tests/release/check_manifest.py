#!/usr/bin/env python3
"""Parses zorvik.exe's manifest, as read back from the executable, as XML and checks what it
asks of Windows.

Usage: check_manifest.py MANIFEST_FILE VERSION
"""
import sys
import xml.etree.ElementTree as ElementTree

NAMESPACES = {
    "asm1": "urn:schemas-microsoft-com:asm.v1",
    "asm3": "urn:schemas-microsoft-com:asm.v3",
    "compat": "urn:schemas-microsoft-com:compatibility.v1",
    "settings2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
}
SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}": "Windows Vista",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}

failures = []


def Expect(condition, message):
    if not condition:
        failures.append(message)


def Only(root, path):
    """The one element at the path, or None after noting that there is not exactly one."""
    found = root.findall(path, NAMESPACES)
    Expect(len(found) == 1, "%d elements at %s, not 1" % (len(found), path))
    return found[0] if len(found) == 1 else None


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check_manifest.py MANIFEST_FILE VERSION")
    path, version = sys.argv[1], sys.argv[2]
    with open(path, "rb") as file:
        text = file.read()
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        sys.exit("%s is not well-formed XML: %s" % (path, error))

    Expect(root.tag == "{%s}assembly" % NAMESPACES["asm1"], "the root is %s, not an assembly" % root.tag)
    Expect(root.get("manifestVersion") == "1.0", "manifestVersion is not 1.0")
    identity = Only(root, "asm1:assemblyIdentity")
    if identity is not None:
        Expect(identity.get("version") == version + ".0",
               "the identity's version is %s, not %s.0" % (identity.get("version"), version))
        Expect(identity.get("name") == "Zorvik", "the identity's name is not Zorvik")

    level = Only(root, "asm3:trustInfo/asm3:security/asm3:requestedPrivileges/asm3:requestedExecutionLevel")
    if level is not None:
        Expect(level.get("level") == "asInvoker", "the execution level is %s" % level.get("level"))
        Expect(level.get("uiAccess") in (None, "false"), "uiAccess is asked for")

    supported = root.findall("compat:compatibility/compat:application/compat:supportedOS", NAMESPACES)
    ids = [element.get("Id", "").lower() for element in supported]
    Expect(sorted(ids) == sorted(SUPPORTED_OS),
           "supportedOS lists %s; expected Vista, 7, 8, 8.1 and 10/11: %s" % (ids, sorted(SUPPORTED_OS)))

    dpi = Only(root, "asm3:application/asm3:windowsSettings/settings2005:dpiAware")
    if dpi is not None:
        Expect((dpi.text or "").strip() == "true", "dpiAware is %r, not true" % dpi.text)

    # The classic controls: no dependency at all, so none on version 6 of the common controls.
    Expect(root.find(".//asm1:dependency", NAMESPACES) is None, "the manifest declares a dependency")
    Expect(b"Common-Controls" not in text, "the manifest names the common controls")

    for failure in failures:
        print("manifest: " + failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


main()
