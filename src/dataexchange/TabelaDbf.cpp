/*
 * Reads a dBase file through shapelib, adding its own header check, code-page choice and typed
 * values. The constructor validates the first 32 bytes, then opens the table with hooks that
 * receive the real path and return error text through thread-local variables. From there proximo
 * must succeed before valor or texto is called: it copies the raw bytes of one record, and valor
 * converts a field only when asked, by its type. Problems with the file or a value surface as
 * ErroDbf.
 */
#include "dataexchange/TabelaDbf.h"

#include "dataexchange/PaginasDeCodigoDos.h"
#include "platform/Decimal.h"
#include "platform/Win1252.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <shapefil.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace kv::dataexchange {

namespace {

// The library opens "<name>.dbf" and "<name>.cpg" after taking the name's
// extension off: the table file is opened by its own path, the code-page
// file never.
thread_local QByteArray tArquivoDbf;
// The hooks take no context argument, so the message travels through this variable. Being
// thread-local, tables opened on different threads do not mix their texts.
thread_local QByteArray tErroDbf;

SAFile abrirDbf(const char* nome, const char* modo)
{
    const QByteArray n(nome);
    // The name received serves only for this extension test; the path opened is the one the
    // constructor put in tArquivoDbf just before the call.
    if (!n.toLower().endsWith(".dbf"))
        return nullptr;
    // A stdio stream fits here because the read, seek and close hooks stay at the library's
    // defaults, which work on FILE pointers.
    return reinterpret_cast<SAFile>(std::fopen(tArquivoDbf.constData(), modo));
}

void erroDbf(const char* mensagem)
{
    tErroDbf = mensagem;
}

QString nomeDoArquivo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

// Least significant byte first: bytes 10 27 00 00 (hex) give 0x2710, or 10000. The unsigned cast
// matters, since a byte from 0x80 up would otherwise be sign-extended and overwrite the higher
// bits. At most four bytes fit the result.
quint32 lerLE(const QByteArray& b, int pos, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[pos + i]);
    return v;
}

}  // namespace

TabelaDbf::TabelaDbf(const QString& caminho) : caminho_(caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroDbf(QString::fromUtf8("Arquivo %1 não encontrado.").arg(nomeDoArquivo(caminho)));
    const qint64 tamanho = f.size();
    const QByteArray cabecalho = f.read(32);
    f.close();
    if (cabecalho.size() < 32)
        throw ErroDbf(QString::fromUtf8("Arquivo %1: cabeçalho danificado.").arg(nomeDoArquivo(caminho)));
    const quint32 registros = lerLE(cabecalho, 4, 4);
    const quint32 tamanhoCabecalho = lerLE(cabecalho, 8, 2);
    const quint32 tamanhoRegistro = lerLE(cabecalho, 10, 2);
    // The smallest header is the 32 fixed bytes plus a terminator. The records announced must fit
    // in the file: a 97-byte header and 10 records of 50 bytes need at least 597 bytes, and extra
    // bytes at the end are accepted. The 64-bit arithmetic keeps a huge record count from wrapping
    // round and passing the test.
    if (tamanhoCabecalho < 33 || tamanhoRegistro < 1 ||
        qint64(tamanhoCabecalho) + qint64(registros) * qint64(tamanhoRegistro) > tamanho)
        throw ErroDbf(QString::fromUtf8("Arquivo %1: cabeçalho danificado.").arg(nomeDoArquivo(caminho)));
    switch (static_cast<unsigned char>(cabecalho[29])) {
    case 0x00:
    case 0x02:
        paginaDeCodigo_ = 850;
        break;
    case 0x01:
        paginaDeCodigo_ = 437;
        break;
    case 0x03:
    case 0x57:
        paginaDeCodigo_ = 1252;
        break;
    default:
        throw ErroDbf(QString::fromUtf8("Arquivo %1: página de código %2 não suportada.")
                          .arg(nomeDoArquivo(caminho))
                          .arg(static_cast<unsigned char>(cabecalho[29])));
    }

    SAHooks hooks;
    // The defaults must be filled in first; the two assignments below then replace only opening
    // and error reporting.
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = abrirDbf;
    hooks.Error = erroDbf;
    tArquivoDbf = QFile::encodeName(caminho);
    // Cleared so that a failure here cannot quote the message of a table opened earlier on this
    // thread.
    tErroDbf.clear();
    // The name the library sees only needs the ".dbf" it looks for.
    DBFHandle h = DBFOpenLL("tabela.dbf", "rb", &hooks);
    if (!h)
        throw ErroDbf(QString::fromUtf8("Arquivo %1: cabeçalho danificado. %2")
                          .arg(nomeDoArquivo(caminho), QString::fromLocal8Bit(tErroDbf))
                          .trimmed());
    dbf_ = h;
    total_ = DBFGetRecordCount(h);
    // Fields are kept in file order, so an index into campos_ is also the library's field number
    // and the position in brutos_. The native type letter stored here selects the conversion in
    // valor.
    for (int i = 0; i < DBFGetFieldCount(h); ++i) {
        char nome[XBASE_FLDNAME_LEN_READ + 1] = {};
        int largura = 0, decimais = 0;
        DBFGetFieldInfo(h, i, nome, &largura, &decimais);
        campos_.append({QString::fromLatin1(nome).trimmed(), DBFGetNativeFieldType(h, i), largura, decimais});
    }
}

TabelaDbf::~TabelaDbf()
{
    if (dbf_)
        DBFClose(static_cast<DBFHandle>(dbf_));
}

int TabelaDbf::indice(const QString& nome) const
{
    // Every record asks the same few names: each is looked for once.
    if (const auto it = indices_.constFind(nome); it != indices_.cend())
        return *it;
    int achado = -1;
    for (int i = 0; i < campos_.size() && achado < 0; ++i)
        if (campos_[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            achado = i;
    // A miss is remembered as -1 as well. The cache key is the name as asked, so "cf_rso" and
    // "CF_RSO" take two entries that lead to the same field.
    indices_.insert(nome, achado);
    return achado;
}

void TabelaDbf::exigirCampos(const QStringList& nomes) const
{
    for (const QString& n : nomes)
        if (!temCampo(n))
            throw ErroDbf(QString::fromUtf8("Arquivo %1: falta o campo %2.").arg(nomeDoArquivo(caminho_), n));
}

bool TabelaDbf::proximo()
{
    auto* h = static_cast<DBFHandle>(dbf_);
    // The position starts at -1, so the first call reaches record 0. With three records and the
    // second deleted, it stops at 0, then at 2, then returns false, after which valor refuses to
    // read.
    while (++atual_ < total_) {
        if (DBFIsRecordDeleted(h, atual_))
            continue;
        brutos_.clear();
        for (int i = 0; i < campos_.size(); ++i) {
            // The library hands back one buffer for every read: each value is
            // copied before the next.
            const char* v = DBFReadStringAttribute(h, atual_, i);
            brutos_.append(v ? QByteArray(v) : QByteArray());
        }
        return true;
    }
    return false;
}

QString TabelaDbf::decodificar(const QByteArray& bytes) const
{
    switch (paginaDeCodigo_) {
    case 437: return decodificarCp437(bytes);
    case 1252: return win1252::decode(bytes);
    default: return decodificarCp850(bytes);
    }
}

// Throws in the same cases as valor. A null becomes an empty string, and a date comes out in ISO
// form, as "2024-01-31".
QString TabelaDbf::texto(const QString& campo) const
{
    const QVariant v = valor(campo);
    return v.isNull() ? QString() : v.toString();
}

QVariant TabelaDbf::valor(const QString& campo) const
{
    const int i = indice(campo);
    if (i < 0)
        throw ErroDbf(QString::fromUtf8("Arquivo %1: falta o campo %2.").arg(nomeDoArquivo(caminho_), campo));
    if (atual_ < 0 || atual_ >= total_)
        throw ErroDbf(QString::fromUtf8("Arquivo %1: nenhum registro lido.").arg(nomeDoArquivo(caminho_)));
    const QByteArray bruto = brutos_.value(i);
    const CampoDbf& c = campos_[i];
    // Builds the exception without throwing it, so that each branch shows its own throw.
    auto recusar = [&] {
        return ErroDbf(QString::fromUtf8("Arquivo %1, registro %2, campo %3: valor \"%4\" inválido.")
                           .arg(nomeDoArquivo(caminho_))
                           .arg(atual_ + 1)
                           .arg(c.nome, decodificar(bruto).trimmed()));
    };
    const QByteArray limpo = bruto.trimmed();
    switch (c.tipo) {
    case 'N':
    case 'F': {
        if (limpo.isEmpty())
            return {};
        try {
            // Any parsing failure is replaced by an error naming file, record and field, since the
            // original exception knows none of them.
            return QVariant::fromValue(Decimal::fromString(QString::fromLatin1(limpo)));
        } catch (const std::exception&) {
            throw recusar();
        }
    }
    case 'D': {
        if (limpo.isEmpty() || limpo == "00000000")
            return {};
        // Eight digits, as the files keep dates, read without the format
        // parser; anything else goes through it.
        const bool digitos =
            limpo.size() == 8 && std::all_of(limpo.cbegin(), limpo.cend(), [](char c) { return c >= '0' && c <= '9'; });
        const auto numero = [&](int de, int n) { return limpo.mid(de, n).toInt(); };
        // QDate accepts out-of-range parts but is then invalid: "20240230" has eight digits and is
        // refused below, not moved to March.
        const QDate d = digitos ? QDate(numero(0, 4), numero(4, 2), numero(6, 2))
                                : QDate::fromString(QString::fromLatin1(limpo), QStringLiteral("yyyyMMdd"));
        if (!d.isValid())
            throw recusar();
        return d;
    }
    case 'L': {
        // A question mark is how dBase marks a logical field never filled in, so it reads as null,
        // not false.
        if (limpo.isEmpty() || limpo == "?")
            return {};
        const char l = limpo.toUpper().at(0);
        if (l == 'T' || l == 'Y' || l == 'S')
            return true;
        if (l == 'F' || l == 'N')
            return false;
        throw recusar();
    }
    default: {
        // Only blanks at the end are taken off here; trimmed() would also remove leading
        // whitespace and tabs. A text with nothing left becomes null.
        QByteArray t = bruto;
        while (t.endsWith(' '))
            t.chop(1);
        return t.isEmpty() ? QVariant() : QVariant(decodificar(t));
    }
    }
}

}  // namespace kv::dataexchange
