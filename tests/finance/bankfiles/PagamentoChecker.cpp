#include "PagamentoChecker.h"

#include "CheckerAmounts.h"
#include "platform/Decimal.h"
#include "platform/Win1252.h"

namespace kv::finance::bankfiles::test {

namespace {

// A numeric field: one digit or more, nothing else.
bool numerico(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Splits on CR LF, checking every line ends with it and has `largura` bytes.
Verificacao ler(const QByteArray& bytes, int largura)
{
    Verificacao v;
    if (!bytes.endsWith("\r\n"))
        v.erros << "the file does not end with CR LF";
    QList<QByteArray> partes = bytes.split('\n');
    if (!partes.isEmpty() && partes.last().isEmpty())
        partes.removeLast();
    for (int i = 0; i < partes.size(); ++i) {
        QByteArray b = partes[i];
        if (!b.endsWith('\r'))
            v.erros << QStringLiteral("line %1 does not end with CR LF").arg(i + 1);
        else
            b.chop(1);
        if (b.size() != largura)
            v.erros << QStringLiteral("line %1 has %2 bytes").arg(i + 1).arg(b.size());
        if (win1252::encode(win1252::decode(b)) != b)
            v.erros << QStringLiteral("line %1 is not Windows-1252").arg(i + 1);
        v.linhas << win1252::decode(b);
    }
    return v;
}

QString pos(const QString& l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

// Where a detail keeps the amount its batch trailer sums.
QString valorDoDetalhe(const QString& l)
{
    const QString seg = pos(l, 14, 14);
    if (seg == "A")
        return pos(l, 163, 177);
    if (seg == "J")
        return pos(l, 153, 167);
    if (seg == "O")
        return pos(l, 122, 136);
    if (seg == "N") {
        const QString kind = pos(l, 18, 19);
        if (kind == "01")
            return pos(l, 44, 57);
        if (kind == "05")
            return pos(l, 83, 96);
        return pos(l, 64, 77);
    }
    return {};  // B, W
}

}  // namespace

Verificacao verificar341(const QByteArray& bytes)
{
    Verificacao v = ler(bytes, 240);
    int lotes = 0, lote = -1, registros = 0, sequencia = 0;
    bool tributos = false, segmentoO = false;
    Decimal soma;
    for (int i = 0; i < v.linhas.size(); ++i) {
        const QString l = v.linhas[i];
        const QString onde = QStringLiteral("line %1").arg(i + 1);
        if (pos(l, 1, 3) != "341")
            v.erros << onde + " is not of bank 341";
        const QString tipo = pos(l, 8, 8);
        if (!numerico(pos(l, 4, 7)))
            v.erros << onde + " batch number not numeric";
        if (tipo == "0") {
            if (i != 0)
                v.erros << onde + " a second file header";
            for (auto [de, ate] : {std::pair{15, 18}, {53, 57}, {59, 70}, {143, 171}})
                if (!numerico(pos(l, de, ate)))
                    v.erros << onde + QStringLiteral(" %1-%2 not numeric").arg(de).arg(ate);
        } else if (tipo == "1") {
            ++lotes;
            if (pos(l, 4, 7).toInt() != lotes)
                v.erros << onde + " batch numbered " + pos(l, 4, 7);
            if (!numerico(pos(l, 10, 16)) || !numerico(pos(l, 173, 177)))
                v.erros << onde + " batch header codes not numeric";
            lote = lotes;
            registros = 1;
            sequencia = 0;
            soma = Decimal();
            tributos = pos(l, 10, 11) == "22" && pos(l, 12, 13) != "19";
            segmentoO = pos(l, 12, 13) == "13" || pos(l, 12, 13) == "19";
        } else if (tipo == "3") {
            ++registros;
            if (pos(l, 4, 7).toInt() != lote)
                v.erros << onde + " detail outside its batch";
            if (pos(l, 9, 13).toInt() != ++sequencia || !numerico(pos(l, 9, 13)))
                v.erros << onde + " sequence " + pos(l, 9, 13);
            const QString valor = valorDoDetalhe(l);
            if (!valor.isEmpty()) {
                if (!numerico(valor))
                    v.erros << onde + " amount not numeric: " + valor;
                soma += centavos(valor);
            }
        } else if (tipo == "5") {
            ++registros;
            if (pos(l, 4, 7).toInt() != lote)
                v.erros << onde + " trailer of another batch";
            if (pos(l, 18, 23).toInt() != registros || !numerico(pos(l, 18, 23)))
                v.erros << onde + QStringLiteral(" counts %1, the batch has %2").arg(pos(l, 18, 23)).arg(registros);
            const QString total = tributos ? pos(l, 24, 37) : pos(l, 24, 41);
            if (!numerico(total) || centavos(total) != soma)
                v.erros << onde + " sums " + total + ", the details " + soma.toString(2);
            if (segmentoO && pos(l, 42, 56) != (soma.toString(8).remove('.')).rightJustified(15, '0'))
                v.erros << onde + " eight-decimal sum " + pos(l, 42, 56);
            lote = -1;
        } else if (tipo == "9") {
            if (i != v.linhas.size() - 1)
                v.erros << onde + " file trailer not last";
            if (pos(l, 18, 23).toInt() != lotes)
                v.erros << onde + " counts " + pos(l, 18, 23) + " batches";
            if (pos(l, 24, 29).toInt() != v.linhas.size())
                v.erros << onde + " counts " + pos(l, 24, 29) + " records";
        } else {
            v.erros << onde + " unknown record kind " + tipo;
        }
    }
    return v;
}

Verificacao verificar237(const QByteArray& bytes)
{
    Verificacao v = ler(bytes, 500);
    Decimal total;
    for (int i = 0; i < v.linhas.size(); ++i) {
        const QString l = v.linhas[i];
        const QString onde = QStringLiteral("line %1").arg(i + 1);
        const QString seq = pos(l, 495, 500);
        if (!numerico(seq) || seq.toInt() != i + 1)
            v.erros << onde + " sequence " + seq;
        const QString tipo = pos(l, 1, 1);
        const bool ultimo = i == v.linhas.size() - 1;
        if ((i == 0) != (tipo == "0") || ultimo != (tipo == "9"))
            v.erros << onde + " record kind " + tipo + " out of place";
        if (tipo == "0") {
            if (!numerico(pos(l, 2, 10)) || !numerico(pos(l, 66, 92)))
                v.erros << onde + " header numbers not numeric";
        } else if (tipo == "1") {
            for (auto [de, ate] : {std::pair{2, 2}, {105, 117}, {120, 150}, {166, 190}, {195, 251}, {264, 273},
                                   {277, 278}, {290, 291}, {414, 415}, {473, 477}, {479, 486}})
                if (!numerico(pos(l, de, ate)))
                    v.erros << onde + QStringLiteral(" %1-%2 not numeric: \"%3\"").arg(de).arg(ate).arg(pos(l, de, ate));
            // The total sums the amounts paid; the amounts of a detail add up:
            // face - discount + interest and fine = paid.
            total += centavos(pos(l, 205, 219));
            if (centavos(pos(l, 195, 204)) - centavos(pos(l, 220, 234)) + centavos(pos(l, 235, 249)) !=
                centavos(pos(l, 205, 219)))
                v.erros << onde + " face, discount, interest and fine do not give the amount paid";
        } else if (tipo == "9") {
            if (pos(l, 2, 7) != seq)
                v.erros << onde + " counts " + pos(l, 2, 7) + " records";
            if (!numerico(pos(l, 8, 24)) || centavos(pos(l, 8, 24)) != total)
                v.erros << onde + " total " + pos(l, 8, 24) + ", the details " + total.toString(2);
        }
    }
    return v;
}

}  // namespace kv::finance::bankfiles::test
