/*
 * Holds the fixed field lists of two fiscal tables and brings a Paradox table on disk into line
 * with one of them. LayoutTabelasFiscais is where the fields come from: the definitions for a new
 * table, the test for an outdated file and the set-up of the conversion object are drawn from it.
 * A conversion first compares the file's header with the list, then fills a TConverteTable and
 * hands it a check to run on the result. No state is kept between calls; the working year enters
 * only through the closings' file name.
 */
#include "common/FiscalLayouts.h"

#include "common/FiscalBase.h"
#include "common/TConverteTable.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace kv {

using paradox::FieldDef;
using paradox::FieldType;
using paradox::ParadoxError;
using paradox::ParadoxTable;

namespace {

// The 0 of a field that is not Alpha is compared with the header as well, so readStructure has to
// report 0 for those types or the table would count as outdated at every call.
struct EntradaLayout {
    const char* nome;
    FieldType tipo;
    int tamanho;
};

// A field's place in this list becomes its order number, F1codigo 1 and F1empresa 2, so a line put
// in the middle renumbers those after it.
const EntradaLayout kLayoutSaldosF1[] = {
    {"F1codigo", FieldType::AutoInc, 0},       {"F1empresa", FieldType::Alpha, 4},
    {"F1mesano", FieldType::Alpha, 6},         {"F1debito", FieldType::Number, 0},
    {"F1credito", FieldType::Number, 0},       {"F1outrosdeb", FieldType::Number, 0},
    {"F1obs1", FieldType::Alpha, 80},          {"F1estcred", FieldType::Number, 0},
    {"F1obs2", FieldType::Alpha, 80},          {"F1outrocred", FieldType::Number, 0},
    {"F1obs3", FieldType::Alpha, 80},          {"F1estdeb", FieldType::Number, 0},
    {"F1obs4", FieldType::Alpha, 80},          {"F1Deducao", FieldType::Number, 0},
    {"F1saldoant", FieldType::Number, 0},      {"F1saldoap", FieldType::Number, 0},
    {"F1outrosdebST", FieldType::Number, 0},   {"F1outrocredST", FieldType::Number, 0},
    {"F1IcmsRetST", FieldType::Number, 0},     {"F1DifoutrosdebST", FieldType::Number, 0},
    {"F1DifoutrocredST", FieldType::Number, 0}, {"F1debitoST", FieldType::Number, 0},
    {"F1creditoST", FieldType::Number, 0},
};

// A new name or another length here makes PrecisaConverterLayout answer true for files written
// before the change; a new type alone does not.
const EntradaLayout kLayoutLegislacaoGia[] = {
    {"Gi_Numero", FieldType::AutoInc, 0}, {"Gi_Codigo", FieldType::Alpha, 5},
    {"Gi_Ocorrencia", FieldType::Alpha, 255}, {"Gi_Flegal", FieldType::Alpha, 100},
    {"Gi_Vlr01", FieldType::Number, 0},   {"Gi_Vlr02", FieldType::Number, 0},
    {"Gi_Vlr03", FieldType::Number, 0},   {"Gi_Vlr04", FieldType::Number, 0},
    {"Gi_Vlr05", FieldType::Number, 0},   {"Gi_Vlr06", FieldType::Number, 0},
    {"Gi_Vlr07", FieldType::Number, 0},   {"Gi_Vlr08", FieldType::Number, 0},
    {"Gi_Vlr09", FieldType::Number, 0},   {"Gi_Vlr10", FieldType::Number, 0},
    {"Gi_Vlr11", FieldType::Number, 0},   {"Gi_Vlr12", FieldType::Number, 0},
    {"ST", FieldType::Logical, 0},        {"Gi_OutrDebS", FieldType::Logical, 0},
};

QString pastaDoAno(const QString& ano)
{
    return QDir(PastaFiscal()).filePath(ano);
}

// The two last digits of the working month's year.
QString anoCurto()
{
    return AnoArquivo().right(2);
}

}  // namespace

QList<CampoLayoutFiscal> LayoutTabelasFiscais(int layout)
{
    QList<CampoLayoutFiscal> out;
    // Takes the list by reference to its array type, so one loop serves two arrays of different
    // lengths without a count being passed.
    auto encher = [&out](const auto& entradas) {
        int ordem = 0;
        for (const EntradaLayout& e : entradas)
            out.append({++ordem, QString::fromLatin1(e.nome), e.tipo, e.tamanho, false});
    };
    if (layout == LayoutSaldosF1)
        encher(kLayoutSaldosF1);
    else if (layout == LayoutLegislacaoGia)
        encher(kLayoutLegislacaoGia);
    return out;
}

QList<FieldDef> CamposDoLayout(int layout)
{
    QList<FieldDef> out;
    for (const CampoLayoutFiscal& c : LayoutTabelasFiscais(layout))
        out.append({c.nome, c.tipo, c.tamanho, c.obrigatorio});
    return out;
}

QStringList IndicesDoLayout(int layout)
{
    if (layout == LayoutSaldosF1)
        return {QStringLiteral("F1codigo;F1empresa;F1mesano"), QStringLiteral("F1mesano")};
    if (layout == LayoutLegislacaoGia)
        return {QStringLiteral("Gi_Numero"), QStringLiteral("Gi_Codigo")};
    return {};
}

QString DescricaoDoLayout(int layout)
{
    if (layout == LayoutSaldosF1)
        return QStringLiteral("Saldos F1");
    if (layout == LayoutLegislacaoGia)
        return QString::fromUtf8("Tabela de Legislação da GIA");
    return {};
}

bool PrecisaConverterLayout(const QString& pasta, const QString& tabela, int layout)
{
    // A missing file asks for a conversion too, which is how ConverterTabelaLayout comes to create
    // a table at its first call.
    const QString arquivo = paradox::resolveFile(pasta, tabela + ".db");
    if (!QFile::exists(arquivo))
        return true;
    const QList<FieldDef> tem = paradox::readStructure(arquivo).fields;
    for (const CampoLayoutFiscal& c : LayoutTabelasFiscais(layout)) {
        const auto f = std::find_if(tem.begin(), tem.end(), [&](const FieldDef& d) {
            return d.name.compare(c.nome, Qt::CaseInsensitive) == 0;
        });
        // A Gi_Ocorrencia of 100 characters on disk against 255 in the layout gives true. Fields
        // that only the file has are not looked at, so they never start a conversion.
        if (f == tem.end() || f->size != c.tamanho)
            return true;
    }
    return false;
}

namespace {

// The conversion object set up for a layout on a table.
void prepararConversao(TConverteTable& conv, int layout, const QString& pasta, const QString& tabela,
                       const QString& descricao, const QStringList& indices)
{
    conv.SetCaminho(pasta);
    conv.SetTabela(tabela);
    conv.SetTabelaAntiga("K" + tabela);
    conv.SetTabelaTemporaria("tmp" + tabela);
    conv.SetDescricao(descricao);
    // Field slots are addressed by the order number, which starts at 1, so slot 0 stays as the
    // object made it; the index slots below start at 0.
    for (const CampoLayoutFiscal& c : LayoutTabelasFiscais(layout))
        if (c.ordem < int(conv.Campos.size()))
            conv.Campos[c.ordem] = {c.ordem, c.nome, c.tipo, c.tamanho, c.obrigatorio};
    for (int i = 0; i < indices.size() && i < int(conv.Indices.size()); ++i)
        conv.Indices[i] = indices[i];
}

}  // namespace

void CriarTabelaLayout(const QString& pasta, const QString& tabela, const QString& descricao, int layout,
                       const QStringList& indices)
{
    TConverteTable conv;
    prepararConversao(conv, layout, pasta, tabela, descricao, indices);
    conv.CriarTabela();
}

bool ConferirLayoutConvertido(const QString& pastaNova, const QString& tabelaNova, const QString& pastaAntiga,
                              int layout, const QString& tabelaAntiga)
{
    const QString arquivoNovo = paradox::resolveFile(pastaNova, tabelaNova + ".db");
    const QString arquivoAntigo = paradox::resolveFile(pastaAntiga, tabelaAntiga + ".db");
    if (!QFile::exists(arquivoNovo))
        return false;
    try {
        // The rows are numbered anew, so Gi_Numero cannot pair old with new and the totals are
        // compared: 30 old rows need 30 new ones, and a missing old file counts as 0.
        if (layout == LayoutLegislacaoGia)
            return paradox::recordCountOf(arquivoNovo) ==
                   (QFile::exists(arquivoAntigo) ? paradox::recordCountOf(arquivoAntigo) : 0);
        if (!QFile::exists(arquivoAntigo))
            return true;
        ParadoxTable novo(pastaNova, tabelaNova);
        ParadoxTable antiga(pastaAntiga, tabelaAntiga);
        novo.open();
        antiga.open();
        // Company and month identify a closing here because F1codigo changes in the conversion.
        // One old row not found fails the check; additional rows in the new table do not.
        const QStringList chave{QStringLiteral("F1empresa"), QStringLiteral("F1mesano")};
        for (antiga.first(); !antiga.eof(); antiga.next())
            if (!novo.locate(chave, {antiga.value(chave[0]).toString(), antiga.value(chave[1]).toString()}))
                return false;
        return true;
    } catch (const ParadoxError&) {
        // A table that cannot be opened or read counts as a failed check, not as an error for the
        // caller.
        return false;
    }
}

void RenomearBackupLayout(const QString& pasta, const QString& tabela)
{
    // The name is set as the old table because that is the one RenomearBackup moves.
    TConverteTable conv;
    conv.SetCaminho(pasta);
    conv.SetTabelaAntiga(tabela);
    conv.RenomearBackup();
}

bool ConverterTabelaLayout(int layout, const QString& pasta, const QString& tabela)
{
    // A table already in its layout is a success and is not touched, so this can be called before
    // each opening.
    if (!PrecisaConverterLayout(pasta, tabela, layout))
        return true;
    TConverteTable conv;
    prepararConversao(conv, layout, pasta, tabela, DescricaoDoLayout(layout), IndicesDoLayout(layout));
    // Names and sizes decided it above; the object is not to ask again by types.
    conv.Forcar = true;
    // Fields the layout dropped stay behind; the rows are numbered anew.
    conv.IgnorarCamposAusentes = true;
    // The check captures the parameters by reference, which holds only because Converter() runs
    // before this function returns.
    conv.Conferir = [&] { return ConferirLayoutConvertido(pasta, "tmp" + tabela, pasta, layout, "K" + tabela); };
    QDir().mkpath(pasta);
    return conv.Converter();
}

bool ConverterArquivoSaldosF1(const QString& empresa, const QString& ano)
{
    // ano picks the folder alone. Company 0012 with a working month in 2011 gives F1001211,
    // whatever folder is named.
    return ConverterTabelaLayout(LayoutSaldosF1, pastaDoAno(ano), "F1" + empresa + anoCurto());
}

bool ConverterArquivoLegislacaoGia(const QString& empresa, const QString& ano)
{
    return ConverterTabelaLayout(LayoutLegislacaoGia, pastaDoAno(ano), "Gia" + empresa);
}

}  // namespace kv
