/*
 * Turns an engine error into a phrase for use inside a longer sentence: known pairs of kind and
 * code get fixed wording, the rest the engine's own message trimmed by asClause.
 */
#include "platform/media/plain_reason.h"

#include <cctype>

namespace platform::media {

std::string asClause(std::string text)
{
    // Takes off a whole run of stops and spaces: "Not found.. " ends as "not found", while "..."
    // becomes empty and gets the stock phrase below.
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127;
    // hence the unsigned char.
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text.empty() ? "the engine gave no reason" : text;
}

std::string plainReason(const EngineError& error)
{
    using Kind = EngineError::Kind;
    // Tested before the codes, or a Resource error from a sink would be worded as a fault of the
    // file.
    if (error.fromSink)
        return "the sound or picture output failed (" + asClause(error.message) + ")";
    switch (error.kind) {
    case Kind::Resource:
        switch (error.code) {
        case GST_RESOURCE_ERROR_NOT_FOUND: return "the file does not exist";
        case GST_RESOURCE_ERROR_OPEN_READ:
        case GST_RESOURCE_ERROR_READ:
        case GST_RESOURCE_ERROR_OPEN_READ_WRITE: return "it cannot be read";
        case GST_RESOURCE_ERROR_BUSY: return "the device is busy";
        case GST_RESOURCE_ERROR_NOT_AUTHORIZED: return "permission denied";
        default: break;
        }
        break;
    case Kind::Stream:
        switch (error.code) {
        case GST_STREAM_ERROR_TYPE_NOT_FOUND:
            return "its content is not a kind of medium the player knows";
        case GST_STREAM_ERROR_WRONG_TYPE:
        case GST_STREAM_ERROR_DEMUX:
        case GST_STREAM_ERROR_DECODE:
        case GST_STREAM_ERROR_FORMAT:
            return "the file is damaged or cut short";
        case GST_STREAM_ERROR_CODEC_NOT_FOUND:
            return "no decoder for its format is installed";
        case GST_STREAM_ERROR_FAILED:
            return "the file is damaged or cannot be decoded";
        default: break;
        }
        break;
    case Kind::Core:
        if (error.code == GST_CORE_ERROR_MISSING_PLUGIN)
            return "no decoder for its format is installed";
        break;
    default:
        break;
    }
    return asClause(error.message);
}

} // namespace platform::media
