/*
 * Answers message boxes from a queue that the test fills, and keeps files under a temporary folder
 * that can be made the program's own. Every box is recorded before its answer is chosen, so a test
 * can inspect it whichever way it was answered. MakeCurrent ties the folder to the program state.
 */
#include "support/fakes.h"

#include "settings/settings.h"
#include "state/state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vyx::test {

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    // The service is a bare pointer to this object, so it is withdrawn before the members go.
    SetMessageBoxService(nullptr);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted message box answer(s) were not used";
}

MsgResult ScriptedMessageBoxes::Show(const MsgRequest& request) {
    shown.append(request);
    if (!answers_.empty()) {
        const MsgResult answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if (!allowAny_) ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
    return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
}

QStringList ScriptedMessageBoxes::Texts() const {
    QStringList texts;
    for (const MsgRequest& r : shown)
        texts.append(r.text);
    return texts;
}

ProgramFolder::ProgramFolder() {
    EXPECT_TRUE(dir_.isValid());
}

QString ProgramFolder::Path() const {
    return dir_.path() + QDir::separator();
}

void ProgramFolder::Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = Path() + relative;
    // Creates missing subfolders first, since opening "config/started" for writing would not make
    // "config".
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ProgramFolder::Read(const QString& relative) const {
    QFile file(Path() + relative);
    // A file that cannot be opened reads as empty, just like an empty one; Exists tells a missing
    // file apart.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool ProgramFolder::Exists(const QString& relative) const {
    return QFileInfo::exists(Path() + relative);
}

void ProgramFolder::MakeCurrent() const {
    State().settings.appFolder = Path();
    State().settings.path = State().settings.savePath = State().settings.appFolder + kSettingsFileName;
}

QByteArray CrLfLines(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* line : lines)
        out += QByteArray(line) + "\r\n";
    return out;
}

} // namespace vyx::test
