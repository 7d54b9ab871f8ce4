#!/usr/bin/env python3
"""Writes the tables of controllers and practice-server features from the marks in their files, and
the catalogues of events and messages that the seam ledger and the clash test go through.

A controller says REGISTER_CONTROLLER(Name); at the end of its source file, a practice-server
feature says REGISTER_FEATURE(Name); in its file; each mark defines the factory that the table
declares, so the tables include no feature's header. The order comes from
src/app/controller_order.txt and src/practice/feature_order.txt, which hold names only. A listed
name whose class exists must carry the mark; a listed name with no such class is a feature still to
come and keeps an empty place.

A feature's handler of a message that only hands the message to its model and redraws fails: such a
message belongs in a Mirror, which its controller registers (docs/adding_a_feature.md).

    register_features.py SRC OUT    checks the marks, then writes the tables under OUT
"""
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

CONTROLLER_MARK = re.compile(r"^REGISTER_CONTROLLER\((\w+)\);", re.M)
FEATURE_MARK = re.compile(r"^REGISTER_FEATURE\((\w+)\);", re.M)
# "class Name : public A, public B {" over one or more lines.
CLASS = re.compile(r"^(?:class|struct) (\w+)(?: final)?\s*:([^{;]*)\{", re.M)


@dataclass
class Kind:
    """One table: its marks, its order, and what the marked classes derive from."""
    mark: re.Pattern
    order: str
    base: str
    marks: dict = field(default_factory=dict)    # name -> file of the mark, from src/
    classes: dict = field(default_factory=dict)  # name -> file that declares it


def controllers():
    return Kind(CONTROLLER_MARK, "app/controller_order.txt", "BaseController")


def features():
    return Kind(FEATURE_MARK, "practice/feature_order.txt", "Feature")


def read_order(path, faults):
    names = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        name = line.split("#", 1)[0].strip()
        if not name:
            continue
        if not re.fullmatch(r"\w+", name):
            faults.append(f"{path}:{number}: error: '{name}' is not a name")
        elif name in names:
            faults.append(f"{path}:{number}: error: {name} is listed twice")
        else:
            names.append(name)
    return names


def derived_classes(text, base):
    """The classes of a file that name `base` among their bases."""
    return [name for name, bases in CLASS.findall(text) if re.search(rf"\b{base}\b", bases)]


def scan(root, kinds, faults):
    for path in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        source = path.relative_to(root).as_posix()
        text = path.read_text(encoding="utf-8")
        practice = source.startswith("practice/")
        for kind in kinds:
            if practice != (kind.base == "Feature"):
                continue
            for name in derived_classes(text, kind.base):
                kind.classes.setdefault(name, source)
            for match in kind.mark.finditer(text):
                name = match.group(1)
                line = text.count("\n", 0, match.start()) + 1
                if not source.endswith(".cpp"):
                    faults.append(f"src/{source}:{line}: error: {name}'s mark belongs at the end "
                                  f"of its source file")
                elif name in kind.marks:
                    faults.append(f"src/{source}:{line}: error: {name} is marked twice "
                                  f"(also in src/{kind.marks[name]})")
                else:
                    kind.marks[name] = source


def check(root, kind, order, faults):
    listed = set(order)
    for name, source in sorted(kind.marks.items()):
        if name not in listed:
            faults.append(f"src/{source}: error: {name} is marked but not listed in "
                          f"src/{kind.order}")
    for name in order:
        if name in kind.classes and name not in kind.marks:
            faults.append(f"src/{kind.classes[name]}: error: {name} is listed in src/{kind.order} "
                          f"but its class has no mark")


def controller_table(kind, order):
    built = [name for name in order if name in kind.marks]
    entries = [f'    {{"{name}", Make{name}}},' if name in kind.marks else f'    {{"{name}"}},'
               for name in order]
    return "\n".join([
        "// Written by tools/register_features.py from the marks and app/controller_order.txt.",
        '#include "app/controller_table.h"', "",
        "namespace corvanth {", "",
        *[f"std::unique_ptr<BaseController> Make{name}();" for name in built], "",
        "namespace {", "",
        "constexpr ControllerEntry kControllers[] = {", *entries, "};", "",
        "}  // namespace", "",
        "std::span<const ControllerEntry> ControllerTable() { return kControllers; }", "",
        "}  // namespace corvanth", ""])


def feature_table(kind, order):
    built = [name for name in order if name in kind.marks]
    return "\n".join([
        "// Written by tools/register_features.py from the marks and practice/feature_order.txt.",
        '#include "practice/server.h"', "",
        "namespace corvanth::practice {", "",
        *[f"void Add{name}(Server& server);" for name in built], "",
        "void AddAllFeatures(Server& server) {",
        *[f"  Add{name}(server);" for name in built],
        "}", "",
        "}  // namespace corvanth::practice", ""])


# void LanternCtrl::OnLanternInfo(const SCLanternInfo& info) {...}, and the handlers of
# RegisterProtocol<SCLanternInfo>([this](const SCLanternInfo& info) {...});
HANDLER_NAME = re.compile(r"RegisterProtocol\(&\w+::(\w+)")
METHOD = re.compile(r"^void \w+::(\w+)\(const (\w+)& (\w+)\) \{\n(.*?)^\}", re.M | re.S)
LAMBDA = re.compile(r"RegisterProtocol<(\w+)>\(\s*\[this\]\(const \w+& (\w+)\) \{(.*?)\}\);",
                    re.S)
# Keeping the message, or one of its fields, as it came: in a member, or through a setter that
# does only that. Then nothing but redrawing: a Flush, a signal, a red dot.
KEEP = r"\w+_ = {}(?:\.\w+)?"
SETTER_CALL = re.compile(r"(?:[\w.]+\.)?(Set\w*)\((\w+)\)")
SETTER = re.compile(r"void (?:\w+::)?(Set\w*)\(const \w+& (\w+)\) \{\s*([^;{}]*);\s*\}")
REDRAW = re.compile(r"(?:if \([\w.\->]+IsOpen\(\)\) )?[\w.\->:()]*?(?:Flush\w*|DoRemind|Emit)\([^;]*\)")


def keeping_setters(folder):
    """The setters of a folder's models that only keep what they are given."""
    setters = set()
    for path in [*folder.glob("*.h"), *folder.glob("*.cpp")]:
        for name, argument, statement in SETTER.findall(path.read_text(encoding="utf-8")):
            if re.fullmatch(KEEP.format(argument), statement.strip()):
                setters.add(name)
    return setters


def only_keeps(argument, body, setters):
    statements = [part.strip() for part in re.split(r";\s*(?:\n|$)", body.strip())]
    statements = [part for part in statements if part]
    if not statements or not all(REDRAW.fullmatch(part) for part in statements[1:]):
        return False
    call = SETTER_CALL.fullmatch(statements[0])
    if call:
        return call.group(2) == argument and call.group(1) in setters
    return bool(re.fullmatch(KEEP.format(argument), statements[0]))


def keeping_handlers(root):
    """The features' handlers that only keep their message and redraw: ('src/FILE', MESSAGE) to
    the fault."""
    faults = {}
    for path in sorted((root / "features").rglob("*.cpp")):
        source = path.relative_to(root).as_posix()
        text = path.read_text(encoding="utf-8")
        handlers = set(HANDLER_NAME.findall(text))
        setters = keeping_setters(path.parent)
        found = [(match, match.group(2), match.group(1)) for match in METHOD.finditer(text)
                 if match.group(1) in handlers
                 and only_keeps(match.group(3), match.group(4), setters)]
        found += [(match, match.group(1), "its handler") for match in LAMBDA.finditer(text)
                  if only_keeps(match.group(2), match.group(3), setters)]
        for match, message, name in sorted(found, key=lambda item: item[0].start()):
            line = text.count("\n", 0, match.start()) + 1
            faults[(f"src/{source}", message)] = (
                f"src/{source}:{line}: error: {name} only keeps {message} and redraws: keep it in "
                f"a Mirror that the controller registers, and let the windows follow it")
    return faults


def read_exceptions(path):
    """Lines of 'src/FILE MESSAGE'; '#' starts a comment."""
    lines = path.read_text(encoding="utf-8").splitlines() if path.exists() else []
    return [tuple(line.split()) for line in lines if line.split("#")[0].strip()]


def check_handlers(root, exceptions_file, faults):
    found = keeping_handlers(root)
    listed = read_exceptions(exceptions_file)
    faults += [fault for pair, fault in found.items() if pair not in listed]
    faults += [f"{exceptions_file}: error: {' '.join(pair)} is no such handler any more: drop the "
               f"line" for pair in listed if pair not in found]


# The handlers that kept their messages by hand before the rule; the list only shrinks.
HANDLER_EXCEPTIONS = Path(__file__).resolve().parent / "handler_exceptions.txt"
EVENT = re.compile(r'^\s*inline constexpr Event<[^;{}]*?>\s+(\w+)\{"', re.M)
NAMESPACE = re.compile(r"^namespace ([\w:]+) \{|^\}  // namespace ([\w:]+)", re.M)
MESSAGE = re.compile(r"^struct (\w+)(?: : [^{;]+)? \{\n\s*static constexpr MessageType kType =", re.M)


def namespace_at(text, position):
    """The namespace open at `position`, from the "namespace x {" and "}  // namespace x" lines."""
    open_ones = []
    for match in NAMESPACE.finditer(text, 0, position):
        if match.group(1):
            open_ones.append(match.group(1))
        elif open_ones:
            open_ones.pop()
    return "::".join(open_ones).removeprefix("corvanth").removeprefix("::")


def events(root):
    """(namespace, name, header) of every event that a header under src/ declares."""
    found = []
    for path in sorted(root.rglob("*.h")):
        source = path.relative_to(root).as_posix()
        if source.startswith("practice/"):
            continue
        text = path.read_text(encoding="utf-8")
        for match in EVENT.finditer(text):
            found.append((namespace_at(text, match.start()), match.group(1), source))
    return found


def event_catalogue(found):
    includes = sorted({f'#include "{source}"' for _, _, source in found})
    entries = [f'    {{"{space}", "{name}", "{source}", '
               f"[] {{ return GlobalEventSystem::Heard({space}::{name}); }}}},"
               for space, name, source in found]
    return "\n".join([
        "// Written by tools/register_features.py from the events that headers declare.",
        '#include "app/console/seam_ledger.h"', *includes, "",
        "namespace corvanth {", "namespace {", "",
        "constexpr CataloguedEvent kEvents[] = {", *entries, "};", "",
        "}  // namespace", "",
        "std::span<const CataloguedEvent> EventCatalogue() { return kEvents; }", "",
        "}  // namespace corvanth", ""])


def messages(root):
    """(class, header) of every message that protocol/ declares."""
    found = []
    for path in sorted((root / "protocol").rglob("*.h")):
        for match in MESSAGE.finditer(path.read_text(encoding="utf-8")):
            found.append((match.group(1), path.relative_to(root).as_posix()))
    return found


def message_list(found):
    includes = sorted({f'#include "{source}"' for _, source in found})
    return "\n".join([
        "// Written by tools/register_features.py from the messages that protocol/ declares.",
        '#include "protocol/all_messages.h"', "", *includes, "",
        "namespace corvanth {", "namespace {", "",
        "constexpr const MessageInfo* kMessages[] = {",
        *[f"    &kMessageInfo<{name}>," for name, _ in found], "};", "",
        "}  // namespace", "",
        "std::span<const MessageInfo* const> AllMessages() { return kMessages; }", "",
        "}  // namespace corvanth", ""])


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that nothing that depends on it is rebuilt."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def register(root, out, handler_exceptions=HANDLER_EXCEPTIONS):
    """Returns the faults; writes the tables only when there are none."""
    faults = []
    kinds = [controllers(), features()]
    scan(root, kinds, faults)
    orders = [read_order(root / kind.order, faults) for kind in kinds]
    for kind, order in zip(kinds, orders):
        check(root, kind, order, faults)
    check_handlers(root, handler_exceptions, faults)
    if not faults:
        write_if_changed(out / "app/controller_table.cpp", controller_table(kinds[0], orders[0]))
        write_if_changed(out / "practice/feature_table.cpp", feature_table(kinds[1], orders[1]))
        write_if_changed(out / "app/event_catalogue.cpp", event_catalogue(events(root)))
        write_if_changed(out / "tests/all_messages.cpp", message_list(messages(root)))
    return faults


def main(root, out):
    faults = register(Path(root), Path(out))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
