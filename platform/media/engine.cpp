#include "platform/media/engine.h"

#include <gst/gst.h>
#include <algorithm>
#include <mutex>

namespace platform::media {

namespace {

// playbin takes the highest-ranked handler of cdda://, which is cdparanoiasrc: it cannot
// read disc images and fails more often on drives. Rank cdiocddasrc above it.
void preferCdioForAudioCds()
{
    GstRegistry* registry = gst_registry_get();
    GstPluginFeature* cdio =
        gst_registry_find_feature(registry, "cdiocddasrc", GST_TYPE_ELEMENT_FACTORY);
    if (!cdio)
        return;
    guint rank = GST_RANK_PRIMARY;
    if (GstPluginFeature* paranoia =
            gst_registry_find_feature(registry, "cdparanoiasrc", GST_TYPE_ELEMENT_FACTORY)) {
        rank = std::max(rank, gst_plugin_feature_get_rank(paranoia));
        gst_object_unref(paranoia);
    }
    gst_plugin_feature_set_rank(cdio, rank + 1);
    gst_object_unref(cdio);
}

} // namespace

void ensureEngine()
{
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        preferCdioForAudioCds();
    });
}

} // namespace platform::media
