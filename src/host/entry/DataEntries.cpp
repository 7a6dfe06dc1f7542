// Documents, gift boxes, points of interest and share links.

#include "host/HostHooks.h"
#include "host/entry/Entry.h"

using namespace LUM;

// A null string is logged and dropped by withText, and an exception from the parser is logged
// under this entry's name, so neither reaches the JVM.
CONFIG_ENTRY(void, nativeParseJson, (jstring json), (json)) {
    withText(env, json, [](const std::string& text) { venueData().parseJson(text); });
}

CONFIG_ENTRY(void, nativeParseCouponJson, (jstring json), (json)) {
    withText(env, json, [](const std::string& text) { venueData().parseCouponJson(text); });
}

CONFIG_ENTRY(void, setGiftBoxJsonString, (jstring json), (json)) {
    withText(env, json, [](const std::string& text) { venueData().setGiftBoxJsonString(text); });
}

// Takes the text by value, unlike its neighbours, so that the converted string can be moved into
// memberId instead of being copied again.
CONFIG_ENTRY(void, setMemberId, (jstring id), (id)) {
    withText(env, id, [](std::string text) { coreEngine().memberId = std::move(text); });
}

CONFIG_ENTRY(void, navigateToGiftbox, (jstring id), (id)) {
    withText(env, id, [](const std::string& text) { coreEngine().navigateToGiftbox(text); });
}

CONFIG_ENTRY(void, updateNonPlayableGiftbox, (jstring id), (id)) {
    withText(env, id, [](const std::string& text) { coreEngine().updateNonPlayableGiftbox(text); });
}

CONFIG_ENTRY(void, reloadAllGiftBox, (), ()) {
    coreEngine().reloadAllGiftBox();
}

CONFIG_ENTRY(void, resetDrawGiftBox, (), ()) {
    coreEngine().resetDrawGiftBox();
}

// The release gives up the wrapper's ownership so that the local reference is still valid when the
// JVM receives it. Any entry that returns an object has to do this.
CONFIG_ENTRY(jobject, getPoiNameWithId, (jint id), (id)) {
    return toJavaString(env, coreEngine().getPoiNameWithId(id)).release();
}

// If the engine throws, the guard returns a value-initialised result, so the host sees 0 for the
// coordinate.
CONFIG_ENTRY(jfloat, getPoiXWithId, (jint id), (id)) {
    return coreEngine().getPoiXWithId(id);
}

CONFIG_ENTRY(jfloat, getPoiYWithId, (jint id), (id)) {
    return coreEngine().getPoiYWithId(id);
}

CONFIG_ENTRY(jint, getPoiMapIdWithId, (jint id), (id)) {
    return coreEngine().getPoiMapIdWithId(id);
}

CONFIG_ENTRY(jobject, getGlobalSchema, (), ()) {
    return toJavaString(env, CoreEngine::getGlobalSchema()).release();
}

CONFIG_ENTRY(void, sharePOI, (jstring id), (id)) {
    withText(env, id, sharePoiWithHost);
}

CONFIG_ENTRY(void, shareCurrentLocation, (), ()) {
    // One copy supplies x, y and floor, so the shared values belong to the same reading. The floor
    // id then travels as a float, which holds whole numbers exactly up to 16,777,216.
    const SPLocation location = coreEngine().getCurrentLocation();
    sharePositionWithHost(location.x, location.y, static_cast<float>(location.floor));
}

CONFIG_ENTRY(void, handleSharingPath, (jstring path), (path)) {
    withText(env, path, [](const std::string& text) { coreEngine().handleSharingPath(text); });
}
