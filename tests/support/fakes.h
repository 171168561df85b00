#pragma once
// Scripted stand-ins for the desktop's side effects, and a temporary program folder.

#include "platform/messagebox.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <deque>

namespace vyx::test {

// Records every message box; answers from a script. A box that the script does not expect
// fails the test, so an unexpected message can never pass unnoticed.
class ScriptedMessageBoxes final : public MessageBoxService {
public:
    ScriptedMessageBoxes() { SetMessageBoxService(this); }
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // The next box gets this answer.
    void Expect(MsgResult answer) { answers_.push_back(answer); }
    // Any number of boxes are answered with OK or No without failing.
    void AllowAny() { allowAny_ = true; }

    MsgResult Show(const MsgRequest& request) override;

    QList<MsgRequest> shown;
    QStringList Texts() const;
    void Clear() { shown.clear(); }

private:
    std::deque<MsgResult> answers_;
    bool allowAny_ = false;
};

class FakeDesktop final : public DesktopService {
public:
    FakeDesktop() { SetDesktopService(this); }
    ~FakeDesktop() override { SetDesktopService(nullptr); }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    bool OpenLink(const QString& link) override {
        links.append(link);
        return true;
    }
    bool StartProgram(const QString& program) override {
        programs.append(program);
        return startSucceeds;
    }
    void Beep() override { ++beeps; }

    QStringList links;
    QStringList programs;
    bool startSucceeds = true;
    int beeps = 0;
};

// A temporary folder standing in for the program's folder.
class ProgramFolder {
public:
    ProgramFolder();
    // The folder with one trailing separator.
    QString Path() const;
    void Write(const QString& relative, const QByteArray& bytes) const;
    QByteArray Read(const QString& relative) const;
    bool Exists(const QString& relative) const;
    // Points AppFolder and the settings file at this folder.
    void MakeCurrent() const;

private:
    QTemporaryDir dir_;
};

// Joins lines with CR LF after each one.
QByteArray CrLfLines(std::initializer_list<const char*> lines);

} // namespace vyx::test
