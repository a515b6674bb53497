// The snapshot tool draws the very frames the program shows: its PNG equals
// the picture on the screen, pixel for pixel, wherever no panel covers it.
#include "FormFixture.h"

#include "app/GLPicture.h"

#include <QCheckBox>

#include <optional>

#include <QTest>

namespace {

struct Case {
    const char* name;
    std::optional<ExampleItem> item;  // none: the title alone
    bool axes;
};

class SnapshotMatch : public FormFixture, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(SnapshotMatch, ToolPictureEqualsScreen)
{
    const Case c = GetParam();
    const auto [screen, snapshot] = PictureOnScreenAndFromTool(c.item, c.axes);
    const QWidget* client = form->ClientArea();
    ASSERT_EQ(screen.size(), client->size());
    ASSERT_EQ(snapshot.size(), screen.size());

    // The panels and radio groups lie over the picture.
    const PictureDiff d = ComparePictures(screen, snapshot, Covered());
    EXPECT_GT(d.compared, client->width() * client->height() / 2);
    EXPECT_GT(d.nonBackground, 500) << "the frame shows something besides the background";
    EXPECT_EQ(d.differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, SnapshotMatch,
                         ::testing::Values(Case{"Title", std::nullopt, false}, Case{"TitleAndAxes", std::nullopt, true},
                                           Case{"Clipping", ExampleItem::Fall12, false},
                                           Case{"ViewTransformation", ExampleItem::Fall11, true}),
                         [](const auto& info) { return std::string(info.param.name); });
