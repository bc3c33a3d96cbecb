#pragma once

namespace tavrel::test {

// A self-signed certificate for 127.0.0.1 (valid 2000 to 2100) and its key.
inline constexpr char testCertificate[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBZzCCAQ2gAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w\n"
    "LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM\n"
    "CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABHjQ624BS1HEtbvY\n"
    "c/xfZaDt1MzGIIA1o7XOZud3zNjJia3pEF4YoxID/F9Kr5jZ/GbRF8noA8smqpWx\n"
    "Cw7JUoWjTjBMMA8GA1UdEwEB/wQFMAMBAf8wGgYDVR0RBBMwEYcEfwAAAYIJbG9j\n"
    "YWxob3N0MB0GA1UdDgQWBBQoqjFjbeOhPDk/IZqBb49PBQzTLzAKBggqhkjOPQQD\n"
    "AgNIADBFAiEAhBTY99/1BcmgbaVtd4eC2oCjJXGQWkfoOah+f2xXqHoCIHptNfe/\n"
    "FoGdaVEH7kCwj/qHcqBrzmpPFZjWpVTd5HJS\n"
    "-----END CERTIFICATE-----\n";
inline constexpr char testKey[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgqkN2mPdLIFQNO7do\n"
    "9FGp+8LGsEjE0hSNM6UZeZV1nM+hRANCAAR40OtuAUtRxLW72HP8X2Wg7dTMxiCA\n"
    "NaO1zmbnd8zYyYmt6RBeGKMSA/xfSq+Y2fxm0RfJ6APLJqqVsQsOyVKF\n"
    "-----END PRIVATE KEY-----\n";

} // namespace tavrel::test
