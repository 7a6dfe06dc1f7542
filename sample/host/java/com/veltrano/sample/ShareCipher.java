package com.veltrano.sample;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.nio.ByteBuffer;
import java.security.GeneralSecurityException;
import java.security.MessageDigest;
import java.security.SecureRandom;
import java.util.Base64;
import javax.crypto.Cipher;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/** AES-GCM for share links: the nonce and the sealed text, in URL-safe Base64. Failure gives the empty text. */
public final class ShareCipher {
    private static final int NONCE_BYTES = 12;
    private static final int TAG_BITS = 128;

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
            if (message.length < NONCE_BYTES + TAG_BITS / Byte.SIZE) return "";
            Cipher cipher = cipher(Cipher.DECRYPT_MODE, key, message);
            return new String(cipher.doFinal(message, NONCE_BYTES, message.length - NONCE_BYTES), UTF_8);
        } catch (GeneralSecurityException | IllegalArgumentException error) {
            return "";
        }
    }

    private static Cipher cipher(int mode, String key, byte[] startsWithNonce) throws GeneralSecurityException {
        byte[] digest = MessageDigest.getInstance("SHA-256").digest(key.getBytes(UTF_8));
        Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
        cipher.init(mode, new SecretKeySpec(digest, "AES"),
                new GCMParameterSpec(TAG_BITS, startsWithNonce, 0, NONCE_BYTES));
        return cipher;
    }
}
