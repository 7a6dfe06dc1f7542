package com.veltrano.sample;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.security.AlgorithmParameters;
import java.security.GeneralSecurityException;
import java.security.MessageDigest;
import java.security.SecureRandom;
import java.util.Base64;
import javax.crypto.Cipher;
import javax.crypto.SecretKey;

/** AES-GCM for share links: the nonce and the sealed text, in URL-safe Base64. Failure gives the empty text. */
public final class ShareCipher {
    private static final int NONCE_BYTES = 12;
    private static final int TAG_BITS = 128;
    private static final int TAG_BYTES = TAG_BITS / Byte.SIZE;

    // GCM's parameters in DER: SEQUENCE { OCTET STRING nonce, INTEGER tag length in bytes }. Each value follows a
    // header of its type and its length, a byte each.
    private static final byte DER_SEQUENCE = 0x30;
    private static final byte DER_OCTET_STRING = 0x04;
    private static final byte DER_INTEGER = 0x02;
    private static final int DER_HEADER_BYTES = 2;
    private static final int TAG_LENGTH_VALUE_BYTES = 1;

    private ShareCipher() {}

    public static String encrypt(String plainText, String key) {
        byte[] nonce = new byte[NONCE_BYTES];
        new SecureRandom().nextBytes(nonce);
        try {
            byte[] sealed = cipher(Cipher.ENCRYPT_MODE, key, nonce).doFinal(plainText.getBytes(UTF_8));
            byte[] message = ByteBuffer.allocate(NONCE_BYTES + sealed.length).put(nonce).put(sealed).array();
            return Base64.getUrlEncoder().withoutPadding().encodeToString(message);
        } catch (GeneralSecurityException error) {
            return "";
        }
    }

    public static String decrypt(String cipherText, String key) {
        try {
            byte[] message = Base64.getUrlDecoder().decode(cipherText);
            if (message.length < NONCE_BYTES + TAG_BYTES) return "";
            Cipher cipher = cipher(Cipher.DECRYPT_MODE, key, message);
            return new String(cipher.doFinal(message, NONCE_BYTES, message.length - NONCE_BYTES), UTF_8);
        } catch (GeneralSecurityException | IllegalArgumentException error) {
            return "";
        }
    }

    private static Cipher cipher(int mode, String key, byte[] startsWithNonce) throws GeneralSecurityException {
        byte[] digest = MessageDigest.getInstance("SHA-256").digest(key.getBytes(UTF_8));
        Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
        cipher.init(mode, new AesKey(digest), gcmParameters(startsWithNonce));
        return cipher;
    }

    /** The nonce at the start of `startsWithNonce`, and the tag's length, as the GCM cipher reads them. */
    private static AlgorithmParameters gcmParameters(byte[] startsWithNonce) throws GeneralSecurityException {
        int contentBytes = DER_HEADER_BYTES + NONCE_BYTES + DER_HEADER_BYTES + TAG_LENGTH_VALUE_BYTES;
        byte[] encoded = ByteBuffer.allocate(DER_HEADER_BYTES + contentBytes)
                .put(DER_SEQUENCE).put((byte) contentBytes)
                .put(DER_OCTET_STRING).put((byte) NONCE_BYTES).put(startsWithNonce, 0, NONCE_BYTES)
                .put(DER_INTEGER).put((byte) TAG_LENGTH_VALUE_BYTES).put((byte) TAG_BYTES)
                .array();
        AlgorithmParameters parameters = AlgorithmParameters.getInstance("GCM");
        try {
            parameters.init(encoded);
        } catch (IOException error) {
            throw new GeneralSecurityException("GCM parameters", error);
        }
        return parameters;
    }

    /** A raw AES key. */
    private static final class AesKey implements SecretKey {
        private static final long serialVersionUID = 1L;
        private final byte[] bytes;

        AesKey(byte[] bytes) { this.bytes = bytes.clone(); }

        @Override public String getAlgorithm() { return "AES"; }
        @Override public String getFormat() { return "RAW"; }
        @Override public byte[] getEncoded() { return bytes.clone(); }
    }
}
