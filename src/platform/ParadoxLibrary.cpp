/*
 * Reaches the Paradox library's functions through pointers looked up at run time, so that the
 * program starts without the library. Each wrapper keeps its pointer in a static filled by
 * resolve() at the first call and then passes its arguments and result through unchanged. A failed
 * lookup reaches the caller as a ParadoxError.
 */
#include "platform/ParadoxLibrary.h"

#include "platform/ParadoxTypes.h"
#include "platform/SharedLibrary.h"

namespace kv::paradox::px {

namespace {

// The function `name`, of the type F its header declares, looked up once
// per function by the caller's own static.
template <typename F> F resolve(const char* name)
{
    // A static of a template belongs to one instantiation, so functions of the same type F share
    // one SharedLibrary object and each other type has its own.
    static SharedLibrary library("libpx.so.0");
    try {
        return library.required<F>(name);
    } catch (const std::runtime_error& e) {
        // Callers of the table code thus have one exception type to catch. The message is taken to
        // be in the system's own encoding, as error texts of the loader are.
        throw ParadoxError(QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace

pxdoc_t* new3(void (*errorhandler)(pxdoc_t*, int, const char*, void*),
              void* (*allocproc)(pxdoc_t*, size_t, const char*),
              void* (*reallocproc)(pxdoc_t*, void*, size_t, const char*), void (*freeproc)(pxdoc_t*, void*),
              void* errorhandler_user_data)
{
    // decltype reads the type from the library's header without using the function itself, so
    // nothing has to be linked. If resolve() throws, the static stays unset and the next call
    // tries again; the language also sees to it that threads arriving together set it once.
    static const auto f = resolve<decltype(&::PX_new3)>("PX_new3");
    return f(errorhandler, allocproc, reallocproc, freeproc, errorhandler_user_data);
}

int open_file(pxdoc_t* doc, const char* filename)
{
    static const auto f = resolve<decltype(&::PX_open_file)>("PX_open_file");
    return f(doc, filename);
}

int open_fp(pxdoc_t* doc, FILE* fp)
{
    static const auto f = resolve<decltype(&::PX_open_fp)>("PX_open_fp");
    return f(doc, fp);
}

int create_file(pxdoc_t* doc, pxfield_t* fields, int numfields, const char* filename, int type)
{
    static const auto f = resolve<decltype(&::PX_create_file)>("PX_create_file");
    return f(doc, fields, numfields, filename, type);
}

int create_fp(pxdoc_t* doc, pxfield_t* fields, int numfields, FILE* fp, int type)
{
    static const auto f = resolve<decltype(&::PX_create_fp)>("PX_create_fp");
    return f(doc, fields, numfields, fp, type);
}

int write_primary_index(pxdoc_t* doc, pxdoc_t* index)
{
    static const auto f = resolve<decltype(&::PX_write_primary_index)>("PX_write_primary_index");
    return f(doc, index);
}

// The caller provides the buffer, which must hold a whole record; get_recordsize() gives that
// length.
char* get_record(pxdoc_t* doc, int recno, char* data)
{
    static const auto f = resolve<decltype(&::PX_get_record)>("PX_get_record");
    return f(doc, recno, data);
}

int put_record(pxdoc_t* doc, char* data)
{
    static const auto f = resolve<decltype(&::PX_put_record)>("PX_put_record");
    return f(doc, data);
}

// Inside this namespace the name hides the system's close(), which needs a leading :: here.
void close(pxdoc_t* doc)
{
    static const auto f = resolve<decltype(&::PX_close)>("PX_close");
    f(doc);
}

// The underscore is there because delete is a keyword of the language.
void delete_(pxdoc_t* doc)
{
    static const auto f = resolve<decltype(&::PX_delete)>("PX_delete");
    f(doc);
}

pxfield_t* get_fields(pxdoc_t* doc)
{
    static const auto f = resolve<decltype(&::PX_get_fields)>("PX_get_fields");
    return f(doc);
}

int get_num_fields(pxdoc_t* doc)
{
    static const auto f = resolve<decltype(&::PX_get_num_fields)>("PX_get_num_fields");
    return f(doc);
}

int get_num_records(pxdoc_t* doc)
{
    static const auto f = resolve<decltype(&::PX_get_num_records)>("PX_get_num_records");
    return f(doc);
}

int get_recordsize(pxdoc_t* doc)
{
    static const auto f = resolve<decltype(&::PX_get_recordsize)>("PX_get_recordsize");
    return f(doc);
}

int set_parameter(pxdoc_t* doc, const char* name, const char* value)
{
    static const auto f = resolve<decltype(&::PX_set_parameter)>("PX_set_parameter");
    return f(doc, name, value);
}

// The value passes through a float, which holds whole numbers exactly up to 16777216; 16777217
// would arrive as 16777216.
int set_value(pxdoc_t* doc, const char* name, float value)
{
    static const auto f = resolve<decltype(&::PX_set_value)>("PX_set_value");
    return f(doc, name, value);
}

int get_data_double(pxdoc_t* doc, char* data, int len, double* value)
{
    static const auto f = resolve<decltype(&::PX_get_data_double)>("PX_get_data_double");
    return f(doc, data, len, value);
}

int get_data_long(pxdoc_t* doc, char* data, int len, long* value)
{
    static const auto f = resolve<decltype(&::PX_get_data_long)>("PX_get_data_long");
    return f(doc, data, len, value);
}

int get_data_short(pxdoc_t* doc, char* data, int len, short* value)
{
    static const auto f = resolve<decltype(&::PX_get_data_short)>("PX_get_data_short");
    return f(doc, data, len, value);
}

// The put functions for numbers return nothing, so the one failure a caller sees from them here is
// the ParadoxError of the lookup.
void put_data_double(pxdoc_t* doc, char* data, int len, double value)
{
    static const auto f = resolve<decltype(&::PX_put_data_double)>("PX_put_data_double");
    f(doc, data, len, value);
}

// The value is an int although get_data_long() reads into a long: a wider number must be checked
// by the caller before it is narrowed.
void put_data_long(pxdoc_t* doc, char* data, int len, int value)
{
    static const auto f = resolve<decltype(&::PX_put_data_long)>("PX_put_data_long");
    f(doc, data, len, value);
}

void put_data_short(pxdoc_t* doc, char* data, int len, short value)
{
    static const auto f = resolve<decltype(&::PX_put_data_short)>("PX_put_data_short");
    f(doc, data, len, value);
}


pxblob_t* new_blob(pxdoc_t* doc)
{
    static const auto f = resolve<decltype(&::PX_new_blob)>("PX_new_blob");
    return f(doc);
}

int create_blob_file(pxblob_t* blob, const char* filename)
{
    static const auto f = resolve<decltype(&::PX_create_blob_file)>("PX_create_blob_file");
    return f(blob, filename);
}

void close_blob(pxblob_t* blob)
{
    static const auto f = resolve<decltype(&::PX_close_blob)>("PX_close_blob");
    f(blob);
}

void delete_blob(pxblob_t* blob)
{
    static const auto f = resolve<decltype(&::PX_delete_blob)>("PX_delete_blob");
    f(blob);
}


// The length travels beside the value, so the bytes may contain zeros.
int put_data_blob(pxdoc_t* doc, char* data, int len, char* value, int valuelen)
{
    static const auto f = resolve<decltype(&::PX_put_data_blob)>("PX_put_data_blob");
    return f(doc, data, len, value, valuelen);
}

}  // namespace kv::paradox::px
