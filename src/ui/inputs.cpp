// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inputs.h"

#include "shell/dispatch.h"

namespace tallyra {

// Goes through command.inputs in their order and appends what each one reads. A Dialog, SaveFile,
// OpenFile or Confirm input that asked_now turns down still adds an empty string, so each later
// answer keeps its position. A CommandLine input adds nothing, and a "many" Control input can add
// any number of entries. The result's length can therefore differ from the number of inputs.
QStringList gather_inputs(const Command& command, const Program& program, Dialogs& dialogs,
                          QWidget* parent, const QString& searchBox, const QStringList& chosen) {
    QStringList inputs;
    // The index in `chosen` of the first choice that no Control input has taken yet. A "many"
    // input takes every choice from here on. Once the choices run out, value() gives each later
    // single input an empty string.
    qsizetype next = 0;
    for (const Input& in : command.inputs) {
        const bool asked = asked_now(in, program);
        switch (in.from) {
        case Input::From::SearchBox:
            inputs << searchBox;
            break;
        case Input::From::Dialog:
            inputs << (asked ? dialogs.input(parent, in.caption, in.prompt) : QString());
            break;
        case Input::From::SaveFile:
            inputs << (asked ? dialogs.saveFileName(parent, in.filter,
                                                    in.proposal ? in.proposal(program) : QString())
                             : QString());
            break;
        case Input::From::OpenFile:
            inputs << (asked ? dialogs.openFileName(parent, in.filter) : QString());
            break;
        case Input::From::Confirm:
            // A Yes gives "1". A No, or a question not asked now, gives an empty string.
            inputs << (asked && dialogs.confirm(parent, in.prompt) ? QStringLiteral("1")
                                                                   : QString());
            break;
        case Input::From::Control:
            if (in.many) {
                // Appending a QStringList adds each of its strings separately. For example, chosen
                // {"a","b","c"} after one single input gives "b" and "c" here.
                inputs << chosen.mid(next);
                next = chosen.size();
            } else {
                inputs << chosen.value(next++);
            }
            break;
        case Input::From::CommandLine:
            break;
        }
    }
    return inputs;
}

} // namespace tallyra
