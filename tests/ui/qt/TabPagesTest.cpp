// What both tab pages share: they are built hidden, and the holding
// dialog's Tab key passes them by.
#include "tests/ui/qt/PageTest.h"

#include "ui/qt/CTabIpSetting.h"
#include "ui/qt/CTabSound.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

template <class Page>
class TabPagesTest : public PageTest<Page> {};

using Pages = ::testing::Types<CTabIpSetting, CTabSound>;
TYPED_TEST_SUITE(TabPagesTest, Pages);

TYPED_TEST(TabPagesTest, IsBuiltHiddenForItsOwnerToShow)
{
    const TypeParam fresh(&this->dialog);

    EXPECT_TRUE(fresh.isHidden());
}

TYPED_TEST(TabPagesTest, TabBetweenTheDialogsButtonsNeverEntersThePage)
{
    this->exitButton->setFocus();
    for (int i = 0; i < 4; ++i) {
        this->Press(Qt::Key_Tab);
        QWidget* focus = this->Focus();
        EXPECT_TRUE(focus == this->exitButton || focus == this->setButton)
            << (focus ? focus->objectName().toStdString() : "nothing has the focus");
    }
}

} // namespace

} // namespace zel::test
