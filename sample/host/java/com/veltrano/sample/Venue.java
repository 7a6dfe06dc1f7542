package com.veltrano.sample;

import com.google.gson.FieldNamingPolicy;
import com.google.gson.GsonBuilder;
import com.google.gson.JsonParseException;
import com.veltrano.qelmap.QELMapConfig;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/** A venue document, and what lies beside it: the folder "www" and the gift boxes' documents, all optional. */
public final class Venue {
    /** Stands for the folder "www" in a document's URLs. */
    private static final String LOCAL_URL = "http://localhost:8080/";

    /** The little that the app itself reads of a point of interest. */
    static final class Place {
        int id;
        int mapId;
        float x;
        float y;
    }

    private static final class Document {
        List<Object> maps;
        List<Place> pois = List.of();
    }

    final List<Place> places;
    private final Path file;
    private final String json;

    public Venue(Path file) throws IOException {
        if (!Files.isRegularFile(file)) throw new IOException("There is no file " + file);
        String text = Files.readString(file);
        this.file = file;
        places = parse(text).pois;
        json = text.replace(LOCAL_URL, TileServer.serve(file.resolveSibling("www")));
    }

    public static Path sampleFile() { return Path.of(System.getProperty("qelmap.venue")); }

    /** The venue document, with its URLs leading to the folder "www". */
    public String document() { return json; }

    /** Hands the documents to the library. */
    public void load() throws IOException {
        QELMapConfig.nativeParseJson(json);
        Path coupons = file.resolveSibling("coupons.json");
        Path state = file.resolveSibling("giftbox-state.json");
        if (Files.exists(coupons)) QELMapConfig.nativeParseCouponJson(Files.readString(coupons));
        if (Files.exists(state)) QELMapConfig.setGiftBoxJsonString(Files.readString(state));
    }

    private Document parse(String text) throws IOException {
        var gson = new GsonBuilder().setFieldNamingPolicy(FieldNamingPolicy.LOWER_CASE_WITH_UNDERSCORES).create();
        try {
            Document document = gson.fromJson(text, Document.class);
            if (document == null || document.maps == null || document.maps.isEmpty()) {
                throw new JsonParseException("it has no floors in \"maps\"");
            }
            if (document.pois == null) document.pois = List.of();
            return document;
        } catch (JsonParseException error) {
            Throwable reason = error.getCause() == null ? error : error.getCause();
            throw new IOException(file + " is not a venue document: " + reason.getMessage(), error);
        }
    }
}
