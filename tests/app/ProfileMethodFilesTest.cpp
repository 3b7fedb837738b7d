// The oven program window's last method file, kept in the profile between runs.
#include <QStringList>

#include "LanguageFolder.h"
#include "app/ProfileMethodFiles.h"

namespace ostrel {
namespace {

class ProfileMethodFilesTest : public LanguageFolder {};

// A second ProfileMethodFiles object does the reading, so the path has to come from the profile
// and not from the first object.
TEST_F(ProfileMethodFilesTest, ThePathComesBackInTheNextRun) {
    // Cyrillic letters, a space and a colon check that the path survives being stored unchanged.
    const std::string path = "/home/пользователь/методы/split 1:10.ostrel-method";
    ProfileMethodFiles(profile).RememberMethodPath(path);
    EXPECT_EQ(ProfileValue("LastMethodFile").toString().toStdString(), path);
    EXPECT_EQ(ProfileMethodFiles(profile).LastMethodPath(), path);
}

TEST_F(ProfileMethodFilesTest, NoneOrAValueOfAnotherTypeReadsAsNone) {
    EXPECT_EQ(ProfileMethodFiles(profile).LastMethodPath(), "");
    SetProfileValue("LastMethodFile", QStringList{"a", "b"});
    EXPECT_EQ(ProfileMethodFiles(profile).LastMethodPath(), "");
}

// The same object is asked again, which shows that it keeps no copy of a path it failed to store.
TEST_F(ProfileMethodFilesTest, AProfileThatCannotBeWrittenKeepsNone) {
    MakeProfileUnwritable();
    ProfileMethodFiles files(profile);
    files.RememberMethodPath("/tmp/a.ostrel-method");
    EXPECT_EQ(files.LastMethodPath(), "");
}

}  // namespace
}  // namespace ostrel
