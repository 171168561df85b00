#pragma once
// The program's entry: prepares the shared state, loads the database and shows the main window.

#include <QString>

namespace vyx {

class FirstStartMark;

void Main();

// Where the first start is remembered; none means every start is a later one.
void SetFirstStartMark(const FirstStartMark* mark);
// Tests run the program as if its executable stood in another folder.
void SetProgramFolderForTesting(const QString& folder);

} // namespace vyx
