package com.veltrano.sample;

import static java.util.Map.entry;

import com.qel.mapsdk.app.QELMapActivity;
import java.util.List;
import java.util.Map;

/** The texts that the library asks for. A venue's own texts come from its document, by the language's id. */
public enum Language {
    ENGLISH(1, "English"),
    CHINESE(2, "中文");

    private static final Map<String, List<String>> TEXTS = Map.ofEntries(
            entry("QELMAP_COUPON_GIFT_BOX", List.of("Gift box", "礼盒")),
            entry("QELMAP_LOADING", List.of("Loading…", "加载中…")),
            entry("QELMAP_MAP_COUPON_COMING_SOON", List.of("Coming soon", "即将开始")),
            entry("QELMAP_MAP_COUPON_REMAINING", List.of("Time left", "剩余时间")),
            entry("QELMAP_MIN", List.of("%s min", "%s 分钟")),
            entry("QELMAP_MINS", List.of("%s mins", "%s 分钟")),
            entry("QELMAP_NAV_DESTINATION_ARRIVED", List.of("You have arrived", "已到达目的地")),
            entry("QELMAP_NAV_DESTINATION_BYPASSED", List.of("You have passed your destination", "已经过目的地")),
            entry("QELMAP_NAV_FOLLOW_THE_ROUTE", List.of("Follow the route", "请沿路线前行")),
            entry("QELMAP_NAV_LIFT_INSIDE", List.of("You are in the lift", "您在电梯内")),
            entry("QELMAP_NAV_PATH_SUGGESTION_FRACTION", List.of("%d / %d", "%d / %d")),
            entry("QELMAP_OVERVIEW_PATH_SUGGESTION", List.of("Suggested route", "推荐路线")),
            entry("QELMAP_OVERVIEW_PATH_TITLE", List.of("Route preview", "路线预览")),
            entry("QELMAP_OVERVIEW_PREVIEW", List.of("Preview", "预览")),
            entry("QELMAP_SHARE_DROPPED_PIN", List.of("Dropped pin", "已放置的图钉")),
            entry("QELMAP_SHARE_TEXT", List.of("Meet me here", "在这里见面吧")),
            entry("QELMAP_SWITCH_FLOOR_BACK", List.of("To %s", "前往 %s")),
            entry("QELMAP_SWITCH_FLOOR_STATICMAP", List.of("Continue outside", "前往场外")));

    final int id;
    private final String title;

    Language(int id, String title) {
        this.id = id;
        this.title = title;
    }

    public void use() {
        QELMapActivity.setTexts(key -> TEXTS.containsKey(key) ? TEXTS.get(key).get(ordinal()) : key);
        QELMapActivity.nativeSetLangId(id);
    }

    @Override
    public String toString() { return title; }
}
