// TEXTpengumuman.
#include "game/ads/text_pengumuman.h"

#include "engine/core/world.h"
#include "engine/platform/os.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/ads/admob_full_setting.h"
#include "game/ads/page_text.h"

namespace lompat {

namespace {
constexpr int kAnnouncements = 7;

// Dialog page line i, when the page read in this run has it.
std::optional<std::string_view> dialogLine(std::size_t i) {
    const Page& page = ADMOBFULLSETTING::shared.STRINGSETTING_dialogstatic;
    if (!page) return std::nullopt;
    return PageRead(*page).line(i);
}
}  // namespace

void TEXTpengumuman::registerType(Registry& r) {
    using T = TEXTpengumuman;
    r.component<T>("TEXTpengumuman")
        .LOMPAT_FIELD(T, INI_TEXT_BERJALAN)
        .LOMPAT_FIELD(T, INI_TEXT_DIALOG)
        .op("KLIK_IKLAN", &T::KLIK_IKLAN);
}

void TEXTpengumuman::onActivate() {
    auto& s = ADMOBFULLSETTING::shared;
    text = object().get<Text>();
    if (INI_TEXT_BERJALAN) {
        int k = storedFieldValue(world().prefs(), LOMPAT_STORE_FIELD(ADMOBFULLSETTING::Record, IKLAN_TEXT_interval), 0);
        s.IKLAN_TEXT_interval = k;
        if (s.WEB_BLOG_AKTIF && s.IKLAN_TEXT_AKTIF) {
            // A stored number outside 1 to 6 (7 and up, or below 1) starts again at 1, so
            // no stored value can point at a line outside the announcements.
            k = k >= kAnnouncements || k < 1 ? 1 : k + 1;
            s.IKLAN_TEXT_interval = k;
            if (auto line = dialogLine(154 + 2 * static_cast<std::size_t>(k)); line && text) text->text.assign(*line);
            LOMPAT_SAVE(world().prefs(), s, IKLAN_TEXT_interval);
        }
    }
    if (INI_TEXT_DIALOG && text)
        text->text = s.WEB_BLOG_AKTIF ? s.JUDUL_SEMUA_DIALOG : std::string("Download and play more funny games");
}

void TEXTpengumuman::KLIK_IKLAN() {
    const int k = ADMOBFULLSETTING::shared.IKLAN_TEXT_interval;
    if (k < 1 || k > kAnnouncements) return;
    if (auto line = dialogLine(155 + 2 * static_cast<std::size_t>(k))) world().os().openUrl(std::string(*line));
}

}  // namespace lompat
