# What a screen reader sees of the running program, through the accessibility bus (AT-SPI): every control
# that takes the focus has a name and a role, and a change of the status line is announced. The arguments
# are a command that changes the status line (a second start that hands a file over). Prints what it found;
# exit status 1 when a control is unnamed or no announcement came.
import subprocess, sys, time
import pyatspi
from gi.repository import GLib

def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'tonewright':
            return app
    return None

def controls(acc):
    yield acc
    for child in acc:
        if child is not None:
            yield from controls(child)

deadline = time.time() + 20
app = find_app()
while app is None and time.time() < deadline:
    time.sleep(0.2)
    app = find_app()
if app is None:
    sys.exit("the program did not appear on the accessibility bus")

time.sleep(1.5)
faults = []
for acc in controls(app):
    if acc.getState().contains(pyatspi.STATE_FOCUSABLE):
        if not acc.name.strip():
            faults.append("focusable %s without a name" % acc.getRoleName())
        if acc.getRole() in (pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID):
            faults.append("focusable control %r without a role" % acc.name)
status = [acc for acc in controls(app) if acc.getRoleName() == 'label' and acc.description == 'Status']
if not status:
    faults.append("no status line (a label described as \"Status\")")

heard = []
def on_name(event):
    heard.append(event.source.name)
    if 'files to decode' in (event.source.name or ''):
        pyatspi.Registry.stop()
pyatspi.Registry.registerEventListener(on_name, 'object:property-change:accessible-name')
def hand_over():
    subprocess.Popen(sys.argv[1:])
    return False
GLib.timeout_add(500, hand_over)
GLib.timeout_add(8000, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
if not any('2 files to decode' in (name or '') for name in heard):
    faults.append("the status line's change was not announced (heard: %r)" % heard)
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
