#pragma once

#include "platform/SharedLibrary.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

// The cryptography library's functions the password hashes and the
// certificate store use, reached through a library opened on first use
// (kv::SharedLibrary) instead of linked: a start to the login checks no
// password until one is typed, and the library was loaded and relocated by
// every start. Each has the library's own name and meaning; each throws
// std::runtime_error when the library cannot be opened. The library's macros
// over these (OPENSSL_free, BIO_get_mem_data, sk_X509_*) are spelt out at
// their callers.
namespace kv::crypto {

// The library's function `name`, looked up once.
void* symbol(const char* name);

KV_LIBRARY_FUNCTION(ASN1_INTEGER_to_BN)
KV_LIBRARY_FUNCTION(ASN1_TIME_to_tm)
KV_LIBRARY_FUNCTION(BIO_ctrl)
KV_LIBRARY_FUNCTION(BIO_free)
KV_LIBRARY_FUNCTION(BIO_new)
KV_LIBRARY_FUNCTION(BIO_new_mem_buf)
KV_LIBRARY_FUNCTION(BIO_s_mem)
KV_LIBRARY_FUNCTION(BN_bn2hex)
KV_LIBRARY_FUNCTION(BN_free)
KV_LIBRARY_FUNCTION(CRYPTO_free)
KV_LIBRARY_FUNCTION(CRYPTO_memcmp)
KV_LIBRARY_FUNCTION(ERR_clear_error)
KV_LIBRARY_FUNCTION(ERR_error_string_n)
KV_LIBRARY_FUNCTION(ERR_get_error)
KV_LIBRARY_FUNCTION(EVP_PKEY_free)
KV_LIBRARY_FUNCTION(EVP_sha256)
KV_LIBRARY_FUNCTION(OPENSSL_sk_num)
KV_LIBRARY_FUNCTION(OPENSSL_sk_pop_free)
KV_LIBRARY_FUNCTION(OPENSSL_sk_value)
KV_LIBRARY_FUNCTION(OSSL_PROVIDER_load)
KV_LIBRARY_FUNCTION(PEM_write_bio_PrivateKey)
KV_LIBRARY_FUNCTION(PEM_write_bio_X509)
KV_LIBRARY_FUNCTION(PKCS12_free)
KV_LIBRARY_FUNCTION(PKCS12_parse)
KV_LIBRARY_FUNCTION(PKCS5_PBKDF2_HMAC)
KV_LIBRARY_FUNCTION(RAND_bytes)
KV_LIBRARY_FUNCTION(X509_NAME_get_text_by_NID)
KV_LIBRARY_FUNCTION(X509_free)
KV_LIBRARY_FUNCTION(X509_get0_notAfter)
KV_LIBRARY_FUNCTION(X509_get0_serialNumber)
KV_LIBRARY_FUNCTION(X509_get_subject_name)
KV_LIBRARY_FUNCTION(d2i_PKCS12_bio)

}  // namespace kv::crypto
