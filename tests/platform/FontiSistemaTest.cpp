#include "platform/FontiSistema.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>

namespace korvine {
namespace {

TEST(FontiSistema, ListsRegularFacesInOrderWithArial)
{
    const std::vector<FonteSistema> fonti = ElencaFamiglieTrueType();
    EXPECT_TRUE(std::ranges::is_sorted(fonti, {}, &FonteSistema::Nome));
    EXPECT_EQ(std::ranges::count(fonti, "ARIAL", &FonteSistema::Nome), 1);
    const auto serif = std::ranges::find(fonti, "LIBERATION SERIF", &FonteSistema::Nome);
    ASSERT_NE(serif, fonti.end());
    EXPECT_TRUE(serif->File.endsWith("/LiberationSerif-Regular.ttf"));
}

TEST(FontiSistema, FindsFontsByNameAndByFile)
{
    EXPECT_EQ(QFontInfo(FonteDaNome("LIBERATION MONO")).family(), "Liberation Mono");
    EXPECT_THAT(QFontInfo(FonteDaNome("ARIAL")).family(), testing::AnyOf("Arial", "Liberation Sans"));
    EXPECT_EQ(FamigliaDaFileFonte("C:\\Windows\\Fonts\\Arial.ttf"), "ARIAL");
    EXPECT_EQ(FamigliaDaFileFonte("DEJAVUSANS.TTF"), "DEJAVU SANS");
    EXPECT_EQ(FamigliaDaFileFonte("ignota.ttf"), std::nullopt);
    // A collection stands for its first face; each family in it is listed, and found by any of its names.
    EXPECT_EQ(FamigliaDaFileFonte("/usr/share/fonts/WQY-MICROHEI.TTC"), "WENQUANYI MICRO HEI");
    const std::vector<FonteSistema> fonti = ElencaFamiglieTrueType();
    EXPECT_EQ(std::ranges::count(fonti, "WENQUANYI MICRO HEI MONO", &FonteSistema::Nome), 1);
    EXPECT_EQ(FamigliaInstallata(" 文泉驿等宽微米黑 "), "WENQUANYI MICRO HEI MONO");
    EXPECT_EQ(FamigliaInstallata("dejavu sans"), "DEJAVU SANS");
    EXPECT_EQ(FamigliaInstallata("Ignota Sans"), std::nullopt);
}

TEST(FontiSistema, FindsAnOpenTypeFileAndItsFamily)
{
    // Fontconfig tells a face by its content: a copy of an installed face under an OpenType name stands for a font
    // that the host has only in that form.
    QTemporaryDir cartella;
    const QString aperta = cartella.filePath("Aperta-Regular.otf");
    ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", aperta));
    ASSERT_TRUE(
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(QFile::encodeName(aperta).constData())));
    EXPECT_EQ(FamigliaDaFileFonte("C:\\Fonts\\APERTA-REGULAR.OTF"), "DEJAVU SERIF");
    EXPECT_EQ(FamigliaDaFileFonte("Assente.otf"), std::nullopt);
}

} // namespace
} // namespace korvine
