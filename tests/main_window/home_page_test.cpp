// SPDX-License-Identifier: GPL-3.0-or-later
// HomePage: the web address the program was built with, or else the README
// page installed with the program, opened as a local page.
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "main_window/documentation_page.h"
#include "platform/module_loader.h"
#include "platform/open_url.h"
#include "tests/main_window/window_fixture.h"

namespace fs = std::filesystem;
using corvane::main_window::documentation_page;

namespace {

// Takes every address the desktop is asked to open, so no browser starts.
class AddressCatcher : public QObject {
  Q_OBJECT

 public:
  AddressCatcher() {
    // Qt finds the receiving method by the name "open" at run time, so renaming that method breaks
    // the catching without a compile error.
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~AddressCatcher() override {
    // Handlers are registered for the whole process, so they are taken back before a later test
    // can meet them.
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  // Must stay invokable and take a single QUrl, since Qt calls it through the meta-object.
  Q_INVOKABLE void open(const QUrl& address) { opened.push_back(address); }

  std::vector<QUrl> opened;

 private:
  static constexpr const char* kSchemes[] = {"http", "https", "file"};
};

class DocumentationPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps the tests of this fixture out of each other's folders.
    root_ = fs::temp_directory_path() /
            ("corvane_docs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, since a stray page would change which one is
    // found.
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string make_page(const std::string& relative) {
    const fs::path page = root_ / relative;
    fs::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
    return page.string();
  }
  std::string folder(const std::string& relative) {
    fs::create_directories(root_ / relative);
    // The trailing slash matters: the relative part of the page's path is appended to this as
    // plain text.
    return (root_ / relative).string() + "/";
  }

  fs::path root_;
};

TEST_F(DocumentationPageTest, InstalledPageComesFirstThenTheBuildTreesOne) {
  const std::string installed_program = folder("usr/libexec/corvane-chess");
  const std::string installed = make_page("usr/share/doc/corvane-chess/README.html");
  // Canonical paths remove the ".." steps before comparing, and fs::canonical throws if the page
  // does not exist.
  EXPECT_EQ(fs::canonical(documentation_page(installed_program)), fs::canonical(installed));

  // Two levels above build/bin/ there is no share folder, so the page in build/doc is the one left
  // to find.
  const std::string built_program = folder("build/bin");
  const std::string built = make_page("build/doc/README.html");
  EXPECT_EQ(fs::canonical(documentation_page(built_program)), fs::canonical(built));

  // Neither there: the installed place, which the opener then refuses.
  const std::string bare = folder("bare/libexec/corvane-chess");
  // Compared as text, because fs::canonical would throw for a missing file.
  EXPECT_EQ(documentation_page(bare), bare + "../../share/doc/corvane-chess/README.html");
}

TEST_F(DocumentationPageTest, OnlyExistingHtmlFilesAreOpened) {
  AddressCatcher catcher;
  const std::string page = make_page("doc/README.html");
  // Holds the same HTML text as the page, so only its name can get it refused.
  const std::string text = make_page("doc/notes.sh");
  EXPECT_FALSE(corvane::platform::open_local_page(text));
  EXPECT_FALSE(corvane::platform::open_local_page((root_ / "doc/missing.html").string()));
  EXPECT_FALSE(corvane::platform::open_local_page((root_ / "doc").string()));
  ASSERT_TRUE(catcher.opened.empty());

  EXPECT_TRUE(corvane::platform::open_local_page(page));
  ASSERT_EQ(catcher.opened.size(), 1u);
  EXPECT_EQ(fs::path(catcher.opened[0].toLocalFile().toStdString()), fs::canonical(page));
}

class HomePageTest : public WindowTest {};

TEST_F(HomePageTest, OpensTheBuiltInAddressOrElseTheReadmePage) {
  start_window();
  // Must exist before the action is triggered, or the desktop would get the address.
  AddressCatcher catcher;
  window_->home_page_action()->trigger();
  ASSERT_EQ(catcher.opened.size(), 1u);
  // Fixed at compile time, so one build checks only one of the two outcomes.
  const std::string address = CORVANE_HOME_PAGE;
  if (!address.empty()) {
    EXPECT_EQ(catcher.opened[0].toString().toStdString(), address);
    return;
  }
  // The tests run from the build tree, whose doc/ holds the page.
  const QUrl& opened = catcher.opened[0];
  EXPECT_TRUE(opened.isLocalFile());
  EXPECT_EQ(fs::path(opened.toLocalFile().toStdString()),
            fs::canonical(corvane::platform::program_folder() + "../doc/README.html"));
}

}  // namespace

#include "home_page_test.moc"
