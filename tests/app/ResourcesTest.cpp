/*
 * Checks the pictures the program loads by name. Each entry of kPictures must load as a bitmap and
 * as an icon at its listed size. The button and tree pictures must have an alpha channel with a
 * transparent corner, while the splash has no alpha and pure white only near its edges. Names that
 * differ from the table give invalid results from all three loaders, and the application icon
 * bundle holds three sizes. Loading must work with no image handlers registered, or with only the
 * PNG one, and must leave the caller's handler list as it was.
 */
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "Resources.h"

namespace {

// name is passed as-is to the loaders; width and height are the pixel sizes expected back.
struct Picture {
  const char* name;
  int width;
  int height;
};

// Every name the windows load, with the size they lay out for.
const Picture kPictures[] = {
    {"splash", 621, 344},
    {"aboutme", 680, 457},
    {"aaaa", 32, 32},
    {"templ1", 32, 32},
    {"templ2", 32, 32},
    {"templ3", 32, 32},
    {"templ4", 32, 32},
    {"templ5", 32, 32},
    {"templ6", 32, 32},
    {"templ7", 32, 32},
    {"ribbon_page", 16, 16},
    {"ribbon_panel", 16, 16},
    {"project_open", 64, 32},
    {"project_save", 64, 32},
    {"project_saveas", 64, 32},
    {"project_close", 64, 32},
    {"project_diagnostic", 64, 32},
    {"project_exit", 64, 32},
    {"well_new", 64, 32},
    {"well_import", 64, 32},
    {"well_export", 64, 32},
    {"log_import", 64, 32},
    {"log_export", 64, 32},
    {"log_delete", 64, 32},
    {"log_partial", 64, 32},
    {"log_calculator", 64, 32},
    {"log_combine", 64, 32},
    {"zone_new", 64, 32},
    {"zone_import", 64, 32},
    {"zone_export", 64, 32},
    {"zone_delete", 64, 32},
    {"comp_new", 64, 32},
    {"comp_import", 64, 32},
    {"comp_export", 64, 32},
    {"comp_tooldb", 64, 32},
    {"template_new", 64, 32},
    {"template_import", 64, 32},
    {"template_export", 64, 32},
    {"template_delete", 64, 32},
    {"help_howto", 64, 32},
    {"help_about", 64, 32},
    {"page_logeditor", 36, 32},
    {"page_zoneeditor", 36, 32},
    {"page_compeditor", 36, 32},
    {"page_templateeditor", 36, 32},
    {"page_logplot", 36, 32},
    {"page_crosssection", 36, 32},
    {"tree_root", 16, 16},
    {"tree_wells", 16, 16},
    {"tree_welltops", 16, 16},
    {"tree_templates", 16, 16},
    {"tree_well", 16, 16},
    {"tree_logfolder", 16, 16},
    {"tree_compfolder", 16, 16},
    {"tree_log", 16, 16},
    {"tree_zone", 16, 16},
    {"tree_template", 16, 16},
    {"logtree", 16, 16},
    {"templtree", 16, 16},
    {"plot_update", 32, 32},
    {"plot_zoomin", 32, 32},
    {"plot_zoomout", 32, 32},
    {"plot_normal", 32, 32},
    {"plot_export", 32, 32},
    {"comp_addtool", 64, 32},
    {"comp_edittool", 64, 32},
    {"comp_deletetool", 64, 32},
};

// Only an exact 255 in all three channels counts, so near-white pixels are not white here; alpha
// is not looked at.
bool IsPureWhite(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

}  // namespace

TEST(Resources, EveryNameLoadsAtItsSize) {
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.name);
    wxBitmap bitmap = LoadResourceBitmap(p.name);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetWidth(), p.width);
    EXPECT_EQ(bitmap.GetHeight(), p.height);
    wxIcon icon = LoadResourceIcon(p.name);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), p.width);
  }
}

TEST(Resources, ButtonAndTreePicturesHaveTransparentBackground) {
  for (const Picture& p : kPictures) {
    const wxString name = p.name;
    // These two are whole pictures rather than icons; the splash test below expects them to have
    // no alpha at all.
    if (name == "splash" || name == "aboutme") continue;
    SCOPED_TRACE(p.name);
    wxImage image = LoadResourceBitmap(name).ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // The top-left pixel must be fully transparent.
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
    // Something is drawn: not every pixel is transparent.
    int opaque = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x) opaque += image.GetAlpha(x, y) > 128;
    // More than a tenth of the pixels must be over half opaque. For a 64 x 32 picture, 64 * 32 /
    // 10 = 204, so at least 205 of the 2048 pixels.
    EXPECT_GT(opaque, image.GetWidth() * image.GetHeight() / 10);
  }
}

// The splash window is shaped by leaving out pure white: white belongs only
// outside its rounded outline, never inside where it would punch holes.
TEST(Resources, SplashIsOpaqueWithWhiteOnlyOutsideItsOutline) {
  wxImage splash = LoadResourceBitmap("splash").ConvertToImage();
  ASSERT_TRUE(splash.IsOk());
  EXPECT_FALSE(splash.HasAlpha());
  for (auto corner : {wxPoint(0, 0), wxPoint(620, 0), wxPoint(0, 343), wxPoint(620, 343)})
    EXPECT_TRUE(IsPureWhite(splash, corner.x, corner.y)) << corner.x << "," << corner.y;
  int holes = 0;
  // A 20-pixel margin is left for the rounded outline, so x runs from 20 to 600 and y from 20 to
  // 323. The corners checked above, 620 and 343, are the last pixels of the 621 x 344 picture.
  for (int y = 20; y < 344 - 20; ++y)
    for (int x = 20; x < 621 - 20; ++x) holes += IsPureWhite(splash, x, y);
  EXPECT_EQ(holes, 0);
  EXPECT_FALSE(LoadResourceBitmap("aboutme").ConvertToImage().HasAlpha());
}

TEST(Resources, UnknownNamesGiveInvalidPictures) {
  // These names are near the real ones: another case, an extension, an extra character, a number
  // past templ7, a relative path. Every one must fail for the bitmap, the icon and the bundle, so
  // lookup is by exact name only.
  for (const char* name : {"", "Splash", "splash.png", "aaaa-", "templ8", "../splash"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(LoadResourceBitmap(name).IsOk());
    EXPECT_FALSE(LoadResourceIcon(name).IsOk());
    EXPECT_TRUE(LoadResourceIconBundle(name).IsEmpty());
  }
}

TEST(Resources, ApplicationIconComesInThreeSizes) {
  wxIconBundle bundle = LoadResourceIconBundle("aaaa");
  ASSERT_EQ(bundle.GetIconCount(), 3u);
  for (int size : {16, 32, 48}) {
    // FALLBACK_NONE means a nearby size does not count: each of the three sizes must be held
    // exactly.
    wxIcon icon = bundle.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
    EXPECT_TRUE(icon.IsOk()) << size;
  }
  // "templ1" has no other sizes: the bundle holds just that one.
  EXPECT_EQ(LoadResourceIconBundle("templ1").GetIconCount(), 1u);
}

// A caller that registered no image handler, or only the PNG one, still
// gets its pictures.
TEST(Resources, LoadsWithoutTheOtherImageHandlers) {
  // With every handler removed, the splash must still load.
  wxImage::CleanUpHandlers();
  EXPECT_TRUE(LoadResourceBitmap("splash").IsOk());
  wxImage::CleanUpHandlers();
  wxImage::AddHandler(new wxPNGHandler);
  EXPECT_TRUE(LoadResourceBitmap("templ7").IsOk());
  // The handler count stays at one, so loading added no handler of its own.
  EXPECT_EQ(wxImage::GetHandlers().GetCount(), 1u);
  // All handlers are restored so that later tests in the same process can still decode images.
  wxImage::CleanUpHandlers();
  wxInitAllImageHandlers();
}
