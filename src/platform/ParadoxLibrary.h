#pragma once

extern "C" {
#include <paradox.h>
}

// The Paradox library's functions the table files use, reached through a
// library opened on first use (kv::SharedLibrary) instead of linked: only
// the bulk copies and the fleet tables read or write Paradox files, and the
// library brings its own dependencies to every start. Each has the library's
// own meaning; each throws kv::paradox::ParadoxError when the library cannot
// be opened.
namespace kv::paradox::px {

pxdoc_t* new3(void (*errorhandler)(pxdoc_t*, int, const char*, void*),
              void* (*allocproc)(pxdoc_t*, size_t, const char*),
              void* (*reallocproc)(pxdoc_t*, void*, size_t, const char*), void (*freeproc)(pxdoc_t*, void*),
              void* errorhandler_user_data);
int open_file(pxdoc_t* doc, const char* filename);
int open_fp(pxdoc_t* doc, FILE* fp);
int create_file(pxdoc_t* doc, pxfield_t* fields, int numfields, const char* filename, int type);
int create_fp(pxdoc_t* doc, pxfield_t* fields, int numfields, FILE* fp, int type);
int write_primary_index(pxdoc_t* doc, pxdoc_t* index);
char* get_record(pxdoc_t* doc, int recno, char* data);
int put_record(pxdoc_t* doc, char* data);
void close(pxdoc_t* doc);
void delete_(pxdoc_t* doc);
pxfield_t* get_fields(pxdoc_t* doc);
int get_num_fields(pxdoc_t* doc);
int get_num_records(pxdoc_t* doc);
int get_recordsize(pxdoc_t* doc);
int set_parameter(pxdoc_t* doc, const char* name, const char* value);
int set_value(pxdoc_t* doc, const char* name, float value);
int get_data_double(pxdoc_t* doc, char* data, int len, double* value);
int get_data_long(pxdoc_t* doc, char* data, int len, long* value);
int get_data_short(pxdoc_t* doc, char* data, int len, short* value);
void put_data_double(pxdoc_t* doc, char* data, int len, double value);
void put_data_long(pxdoc_t* doc, char* data, int len, int value);
void put_data_short(pxdoc_t* doc, char* data, int len, short value);
pxblob_t* new_blob(pxdoc_t* doc);
int create_blob_file(pxblob_t* blob, const char* filename);
void close_blob(pxblob_t* blob);
void delete_blob(pxblob_t* blob);
int put_data_blob(pxdoc_t* doc, char* data, int len, char* value, int valuelen);

}  // namespace kv::paradox::px
