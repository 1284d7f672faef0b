#pragma once

namespace kv::invoiceprint {

struct RegistroImpressao;

// The end-of-body counts of the invoice on the current sheet.
struct ContagemCorpo {
    int LinhasCarimbos = 0;     // stamp lines the end of the body leaves room for
    int LinhasDesconto = 0;     // discount text lines
    int TemDesconto = 0;        // 1: one empty line before discount texts and stamps
    bool CarimboExtra = false;  // one more empty line between the two stamp groups
};

// Counts the stamp lines of `layoutNota` (recounted on every sheet; the
// stamps do not change within an invoice). Sets TemDesconto when there is
// at least one, and CarimboExtra for layouts 17 and 27 when both groups
// count; clears neither.
void ContarLinhasCarimbos(const RegistroImpressao& r, int layoutNota, int colunasCarimbos, ContagemCorpo& c);

}  // namespace kv::invoiceprint
