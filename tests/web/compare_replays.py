"""The replay runner compiled to WebAssembly plays every scenario of tests/replays to the same
trace, byte for byte, as the native runner, and as the reference trace beside it.
    python3 tests/web/compare_replays.py build-web/tassik-replay.js [NATIVE_TASSIK_REPLAY]"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "replay"))
import compare_traces  # noqa: E402


def main():
    web = os.path.abspath(sys.argv[1])
    native = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2] else None
    return compare_traces.compare(["node", web], native, "the WebAssembly runner",
                                  stdin_check=False)


if __name__ == "__main__":
    sys.exit(main())
