/*
 * Defines the tables behind the GIA return, the DIPJ files and the list of São Paulo
 * municipalities, and fills them where they need starting rows. The constructor gives each
 * TabelaFiscal a descriptor whose hooks seed a new table or repair an existing one when it is
 * opened from closed. Tables whose name or folder comes from the caller receive these through
 * ReceberArgumentos before Abrir; the values are kept in members, read back by the descriptor's
 * functions, and can change only while the table has no users.
 */
#include "common/FiscalGiaTables.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalCodeTables.h"
#include "common/FiscalLayouts.h"
#include "common/ParadoxMaintenance.h"
#include "platform/MessageService.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kv {

using paradox::FieldDef;
using paradox::ParadoxTable;

namespace {

// A state by its two-letter key and the numbered name shown for it. The list below is in order of
// the key, not of the number: AM (04) comes before AP (03).
struct EstadoGia {
    const char* uf;
    const char* descricao;
};
// As the return lists them ("Esprito Santo" as it has always been written).
const EstadoGia kEstadosGia[] = {
    {"AC", "01-Acre"},          {"AL", "02-Alagoas"},          {"AM", "04-Amazonas"},
    {"AP", "03-Amapa"},         {"BA", "05-Bahia"},            {"CE", "06-Ceara"},
    {"DF", "07-Distrito Federal"}, {"ES", "08-Esprito Santo"}, {"GO", "10-Goias"},
    {"MA", "12-Maranhao"},      {"MG", "14-Minas Gerais"},     {"MS", "28-Mato Grosso do Sul"},
    {"MT", "13-Mato Grosso"},   {"PA", "15-Para"},             {"PB", "16-Paraiba"},
    {"PE", "18-Pernambuco"},    {"PI", "19-Piaui"},            {"PR", "17-Parana"},
    {"RJ", "22-Rio de Janeiro"}, {"RN", "20-Rio Grande do Norte"}, {"RO", "23-Rondonia"},
    {"RR", "24-Roraima"},       {"RS", "21-Rio Grande do Sul"}, {"SC", "25-Santa Catarina"},
    {"SE", "27-Sergipe"},       {"SP", "26-Sao Paulo"},        {"TO", "29-Tocantins"}};

// A line of the return: codigo is the key together with the month, and numero is codigo plus 50,
// so "001" goes with "051" and "036" with "086".
struct LinhaGia {
    const char* codigo;
    const char* descricao;
    const char* numero;
};
// There are 24 lines, so a full table has 288 rows over the twelve months. The text of "036" fills
// the 40 characters of Ic_Descricao exactly; a longer one would need a wider field.
const LinhaGia kLinhasGia[] = {
    {"001", "Por saídas com débito do imposto", "051"},
    {"002", "Outros débitos", "052"},
    {"003", "Estorno de créditos", "053"},
    {"005", "TOTAL (051 + 052 + 053)", "055"},
    {"006", "Por entradas com crédito do imposto", "056"},
    {"007", "Outros créditos", "057"},
    {"008", "Estorno de débitos", "058"},
    {"010", "SUBTOTAL (056 + 057 + 060)", "060"},
    {"011", "Saldo credor do período anterior", "061"},
    {"012", "TOTAL (060 + 061)", "062"},
    {"013", "Saldo devedor (055 - 062)", "063"},
    {"014", "Deduções", "064"},
    {"015", "Imposto a recolher (063 - 064)", "065"},
    {"016", "Saldo credor a transportar (062 - 055)", "066"},
    {"021", "Por saídas com débito do imposto", "071"},
    {"022", "Outros débitos", "072"},
    {"025", "TOTAL (071 + 072 )", "075"},
    {"026", "Por entradas com crédito do imposto", "076"},
    {"027", "Outros créditos", "077"},
    {"030", "SUBTOTAL (076 + 077)", "080"},
    {"033", "Saldo devedor (075 - 080)", "083"},
    {"034", "Deduções", "084"},
    {"035", "Imposto a recolher (083 - 084)", "085"},
    {"036", "Saldo credor a transportar (080-075+084)", "086"}};

// A table with fewer rows than this is reloaded when opened from closed. If Mua.Txt itself gives
// fewer, the reload is repeated at each such opening.
constexpr int kMunicipiosCompletos = 645;

// Folder and name both come as functions, so they are evaluated when the table is used and follow
// the current company, year or caller's arguments. There is no search twin unless the caller
// switches it on.
DescritorTabelaFiscal tabelaGia(const QString& descricao, std::function<QString()> pasta,
                                std::function<QString()> nome, QList<FieldDef> campos, QStringList indices)
{
    DescritorTabelaFiscal d;
    d.descricao = descricao;
    d.pasta = std::move(pasta);
    d.nome = std::move(nome);
    d.campos = std::move(campos);
    d.indicesEsperados = int(indices.size());
    d.indices = std::move(indices);
    d.comGemea = false;
    return d;
}

// Writes the 27 states with key and name; the amounts are left unset.
void semearGuia(ParadoxTable& t)
{
    for (const EstadoGia& e : kEstadosGia) {
        t.append();
        t.setValue("GIestado", QString(e.uf));
        t.setValue("GIdesc", QString(e.descricao));
        t.post();
    }
}

void semearRemessa(ParadoxTable& t)
{
    QStringList estados;
    for (const EstadoGia& e : kEstadosGia)
        estados << e.uf;
    // Moves SP one place forward, from position 25 to 24, so the rows run SC, SP, SE, TO. Since
    // the table keeps the order of writing, this is the order a reader without the index sees.
    estados.move(estados.indexOf("SP"), estados.indexOf("SE"));
    for (const QString& uf : estados) {
        t.append();
        t.setValue("RTestado", uf);
        t.post();
    }
    // Not a key: the rows stay in the order written, the index finds them.
    t.flush();
    t.addIndex({"i_RTestado", {"RTestado"}, false, true});
}

// Used both by the test for the list and by its loader, so they look at the same file.
QString arquivoMunicipios()
{
    return paradox::resolveFile(PastaFiscal(), "Mua.Txt");
}

// A new legislation table takes the base table's rows, their values and
// flags cleared. The base is read whole first: a damaged one is named and
// the new table stays empty.
void semearLegislacao(ParadoxTable& t)
{
    const QString base = paradox::resolveFile(PastaFiscal(), "Gia.Db");
    // Without a base table the new one simply stays empty, with no message.
    if (!QFile::exists(base))
        return;
    // The rows are kept in memory so that the base is closed before the first append; the new
    // table is written only from a complete read.
    QList<QVariantList> linhas;
    try {
        // Opened by the name resolveFile found, less its extension: "Gia.Db" gives "Gia".
        ParadoxTable b(PastaFiscal(), QFileInfo(base).completeBaseName());
        b.open();
        for (b.first(); !b.eof(); b.next())
            linhas.append({b.value("Gi_Codigo"), b.value("Gi_Ocorrencia"), b.value("Gi_Flegal")});
        b.close();
    } catch (const paradox::ParadoxError& e) {
        MessageService::warning(PegarNomeModulo(), QString::fromUtf8("Não foi possível ler a tabela de legislação "
                                                                     "base %1: %2")
                                                       .arg(QDir::toNativeSeparators(base), e.message()));
        return;
    }
    for (const QVariantList& l : linhas) {
        t.append();
        t.setValue("Gi_Codigo", l[0]);
        t.setValue("Gi_Ocorrencia", l[1]);
        t.setValue("Gi_Flegal", l[2]);
        // The month is padded to two digits, from Gi_Vlr01 to Gi_Vlr12, to match the field names.
        for (int mes = 1; mes <= 12; ++mes)
            t.setValue(QString("Gi_Vlr%1").arg(mes, 2, 10, QChar('0')), 0.0);
        t.setValue("ST", false);
        t.setValue("Gi_OutrDebS", false);
        t.post();
    }
}

}  // namespace

// Adds what is missing and leaves the rest alone, so it can run again at no cost to the data. It
// serves as the seed of a new table, where it adds all 288 rows, and as the completion of an old
// one.
void FiscalGiaTables::IncluirCodigosGiaIcms(ParadoxTable& t)
{
    const QString empresa = configuracaoGlobal().codigo;
    for (int mes = 1; mes <= 12; ++mes) {
        for (const LinhaGia& l : kLinhasGia) {
            // The key is code then month, in the order of the Ic_Codigo;Ic_Mes index. A row
            // already there is skipped, which preserves its value.
            if (t.findKey({QString(l.codigo), mes}))
                continue;
            t.append();
            t.setValue("Ic_Codigo", QString(l.codigo));
            t.setValue("Ic_Mes", mes);
            t.setValue("Ic_Descricao", QString::fromUtf8(l.descricao));
            t.setValue("Ic_Numero", QString(l.numero));
            t.setValue("Ic_Valor", 0.0);
            t.setValue("Ic_Empresa", empresa);
            t.post();
        }
    }
}

// Replaces all rows with those of Mua.Txt. The table must already be open; the opening hook calls
// this under an exclusive hold. False means the file could not be opened or has a bad line, and in
// both cases the rows are as before.
bool FiscalGiaTables::CarregarMunicipiosSP(ParadoxTable& t)
{
    QFile file(arquivoMunicipios());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Every line is checked before the table is touched.
    QList<QPair<QString, QString>> linhas;
    const QRegularExpression quatroDigitos("^\\d{4}$");
    int numero = 0;
    while (!file.atEnd()) {
        // Decoded from its single-byte code page, so an accented letter is one character and the
        // positions cut below match the columns of the file.
        QString linha = win1252::decode(file.readLine());
        // Counted before blank lines are skipped, so a message gives the line's real place in the
        // file.
        ++numero;
        // Removes a run of line ends, so files with either LF or CR LF are read alike.
        while (linha.endsWith('\n') || linha.endsWith('\r'))
            linha.chop(1);
        if (linha.trimmed().isEmpty())
            continue;
        // Four characters of code, one separator that is ignored, then up to 40 of name: "1234
        // Exemplo" gives "1234" and "Exemplo".
        const QString codigo = linha.left(4);
        const QString nome = linha.mid(5, 40);
        QString campo;
        // A line shorter than four characters fails here too. The code is tested first, so a line
        // with both parts bad is reported for Mu_Cod.
        if (!quatroDigitos.match(codigo).hasMatch())
            campo = "Mu_Cod";
        else if (nome.trimmed().isEmpty())
            campo = "Mu_Mun";
        if (!campo.isEmpty()) {
            MessageService::warning(PegarNomeModulo(), QString::fromUtf8("Arquivo Mua.Txt, linha %1: campo %2 inválido.")
                                                            .arg(numero)
                                                            .arg(campo));
            return false;
        }
        linhas.append({codigo, nome});
    }
    // The deletions and the new rows are held back and written together by the flush below, which
    // must come before deferring is switched off.
    t.setDeferredWrites(true);
    while (!t.isEmpty()) {
        t.last();
        t.deleteRecord();
    }
    for (const auto& [codigo, nome] : linhas) {
        t.append();
        t.setValue("Mu_Cod", codigo);
        t.setValue("Mu_Mun", nome);
        t.post();
    }
    t.flush();
    t.setDeferredWrites(false);
    return true;
}

namespace {

// The name and folder a caller gives, kept while the table is in use.
std::function<void(const QStringList&)> guardarNome(const std::unique_ptr<TabelaFiscal>& t, QString prefixo,
                                                     QString& nomeAtual, QString& pastaAtual)
{
    // Arguments: the name parts, the folder last.
    return [&t, prefixo, &nomeAtual, &pastaAtual](const QStringList& a) {
        // t is a reference because the pointer is still empty when this hook is made; it is filled
        // before arguments arrive. While the table is in use the name stays put, so a later
        // release finds the same file.
        if (t->usos() != 0)
            return;
        // With prefix "DIP" and arguments "A", "01", "sub", the name becomes DIPA01 and the folder
        // "sub".
        nomeAtual = prefixo + QStringList(a.mid(0, a.size() - 1)).join(QString());
        pastaAtual = a.value(a.size() - 1);
    };
}

// Takes a pointer so that the folder is read at each call, after the arguments have changed it. An
// empty one means the fiscal folder; a relative one is placed below it, and an absolute path is
// used as it is.
std::function<QString()> pastaDoChamador(const QString* pasta)
{
    return [pasta] { return pasta->isEmpty() ? PastaFiscal() : QDir(PastaFiscal()).filePath(*pasta); };
}

}  // namespace

// Passes the arguments first, since Abrir works with the name and folder they set. The folder must
// stay last in the list, where guardarNome looks for it; the same holds for the next two methods.
bool FiscalGiaTables::AbrirArquivoDipiPedido(int modo, const QString& prefixo, const QString& parte,
                                             const QString& pasta)
{
    dipiPedido_->ReceberArgumentos({prefixo, parte, pasta});
    return dipiPedido_->Abrir(modo);
}

bool FiscalGiaTables::AbrirArquivoDipiItem(int modo, const QString& prefixo, const QString& parte,
                                           const QString& pasta)
{
    dipiItem_->ReceberArgumentos({prefixo, parte, pasta});
    return dipiItem_->Abrir(modo);
}

bool FiscalGiaTables::AbrirArquivoOutrosValores(int modo, const QString& parte1, const QString& parte2,
                                                const QString& pasta)
{
    outrosValores_->ReceberArgumentos({parte1, parte2, pasta});
    return outrosValores_->Abrir(modo);
}

// Its own hook reads the part at position 0 and the folder at position 1, so this order has to
// agree with the one in the constructor.
bool FiscalGiaTables::AbrirArquivoGuiaIcms(int modo, const QString& parte, const QString& pasta)
{
    guia_->ReceberArgumentos({parte, pasta});
    return guia_->Abrir(modo);
}

// The hooks and name functions hold this or the addresses of members, so the object cannot be
// moved once built.
FiscalGiaTables::FiscalGiaTables()
{
    {
        DescritorTabelaFiscal d = tabelaGia(
            QString::fromUtf8("Guia de Informação do ICMS Entrada/Saída"),
            [this] { return pastaGuia_.isEmpty() ? PastaFiscal() : QDir(PastaFiscal()).filePath(pastaGuia_); },
            [this] { return "GI" + parteGuia_; },
            CamposFiscais("GIestado:A2 GIdesc:A20 GIEvlrcont:N GIEbasecalc:N GIEoutras:N GIEpetroleo:N "
                          "GIEicmsret:N GISNvlrcont:N GISNbasecalc:N GISoutras:N GISicmsret:N GISCvlrcont:N "
                          "GISCbasecalc:N"),
            {"GIestado"});
        d.descricaoIndices = QString::fromUtf8("Guia de Informação ICMS");
        d.sementes = semearGuia;
        d.argumentos = [this](const QStringList& a) {
            // Name part and folder change together, and only with no users, so they cannot come to
            // point at two different files. A missing argument counts as empty.
            if (guia_->usos() == 0) {
                parteGuia_ = a.value(0);
                pastaGuia_ = a.value(1);
            }
        };
        guia_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d =
            tabelaGia(QStringLiteral("Remessa Trimestral"), PastaFiscal, [] { return QStringLiteral("RTend"); },
                      CamposFiscais("RTestado:A2 RTdesc1:A60 RTdesc2:A60 RTdesc3:A60 RTdesc4:A60"), {});
        // The index list is empty because semearRemessa adds the index itself, once the rows are
        // written; the expected count is therefore set by hand.
        d.indicesEsperados = 1;
        d.checagem = ChecagemIndices::Nenhuma;
        d.sementes = semearRemessa;
        remessa_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        QList<FieldDef> campos =
            CamposFiscais("Ic_Codigo:A3 Ic_Mes:I Ic_Descricao:A40 Ic_Numero:A3 Ic_Valor:N Ic_Empresa:A4");
        // Ic_Codigo and Ic_Mes, the two fields of the index.
        campos[0].required = campos[1].required = true;
        DescritorTabelaFiscal d = tabelaGia(QStringLiteral("Gia-Icms"), PastaFiscalAno,
                                            [] { return "Icm1" + configuracaoGlobal().codigo; }, campos,
                                            {"Ic_Codigo;Ic_Mes"});
        d.falha = FalhaAbertura::Silenciosa;
        d.sementes = IncluirCodigosGiaIcms;
        // An older table lacks the later lines: they are added, its values kept.
        d.aoAbrirFechada = [](ParadoxTable& t) {
            // Exclusive is set before opening and cleared after closing, and the flush comes
            // before both, so the added lines are on disk when the table is opened again for use.
            t.setExclusive(true);
            t.open();
            t.setDeferredWrites(true);
            IncluirCodigosGiaIcms(t);
            t.flush();
            t.setDeferredWrites(false);
            t.close();
            t.setExclusive(false);
        };
        apuracao_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        // Description, fields and indexes come from the shared layout entry, so a change to the
        // table is made there.
        DescritorTabelaFiscal d =
            tabelaGia(DescricaoDoLayout(LayoutLegislacaoGia), PastaFiscalAno,
                      [] { return "Gia" + configuracaoGlobal().codigo; }, CamposDoLayout(LayoutLegislacaoGia),
                      IndicesDoLayout(LayoutLegislacaoGia));
        d.layout = LayoutLegislacaoGia;
        d.comGemea = true;
        d.falha = FalhaAbertura::Silenciosa;
        // Only a table made new takes the base rows; a converted one keeps its own.
        d.sementes = semearLegislacao;
        legislacao_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        // The name carries no company code, so companies working in the same year's folder share
        // this table.
        DescritorTabelaFiscal d = tabelaGia(QStringLiteral("Temporario - GIA"), PastaFiscalAno,
                                            [] { return QStringLiteral("GIATmp"); },
                                            CamposFiscais("GI_DIPAM:A2 GI_Municipio:A6 GI_Valor:N"),
                                            {"GI_DIPAM;GI_Municipio"});
        d.falha = FalhaAbertura::Silenciosa;
        temporario_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaGia(QString::fromUtf8("Códigos de Municipios SP"), PastaFiscal,
                                            [] { return QStringLiteral("Mua"); },
                                            CamposFiscais("Mu_Cod:A4 Mu_Mun:A40"), {"Mu_Cod", "Mu_Mun"});
        d.falha = FalhaAbertura::Silenciosa;
        // Reloaded while short of the list, when the list is there and
        // nobody else holds the table; opened shared in every case.
        d.aoAbrirFechada = [](ParadoxTable& t) {
            try {
                t.setExclusive(true);
                t.open();
                if (t.recordCount() < kMunicipiosCompletos && QFile::exists(arquivoMunicipios()))
                    CarregarMunicipiosSP(t);
            } catch (const paradox::ParadoxError&) {
            }
            // Reached with or without an error, so the exclusive hold never outlasts the hook.
            t.close();
            t.setExclusive(false);
        };
        municipios_ = std::make_unique<TabelaFiscal>(d);
    }
    // Starting names, in force until the first arguments arrive; they repeat the prefixes given to
    // guardarNome below.
    nomeDipiPedido_.nome = "DIP";
    nomeDipiItem_.nome = "DII";
    nomeOutrosValores_.nome = "IO";
    {
        DescritorTabelaFiscal d = tabelaGia(
            QStringLiteral("DIPJ Pedido"), pastaDoChamador(&nomeDipiPedido_.pasta),
            [this] { return nomeDipiPedido_.nome; },
            CamposFiscais("DIPcoddipi:+ DIPnf:A6 DIPserie:A3 DIPcnpj:A15"),
            {"DIPcoddipi", "DIPnf;DIPserie;DIPcnpj", "DIPnf", "DIPserie", "DIPcnpj"});
        d.descricaoIndices = QStringLiteral("Arquivo da DIPI");
        d.argumentos = guardarNome(dipiPedido_, "DIP", nomeDipiPedido_.nome, nomeDipiPedido_.pasta);
        dipiPedido_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        // DIIcoddipi is a plain integer that carries the DIPcoddipi number of the order table,
        // hence the index on it.
        DescritorTabelaFiscal d = tabelaGia(
            QStringLiteral("DIPJ Item"), pastaDoChamador(&nomeDipiItem_.pasta), [this] { return nomeDipiItem_.nome; },
            CamposFiscais("DIIcodigo:+ DIIcoddipi:I DIIcfop:A6 DIInbm:A8 DIIexcecao:A3 DIIdesc:A65 DIIvalor:N "
                          "DIIanomes:A6"),
            {"DIIcodigo", "DIIcoddipi", "DIIcoddipi;DIIanomes"});
        d.descricaoIndices = QStringLiteral("Arquivo da DIPI");
        d.argumentos = guardarNome(dipiItem_, "DII", nomeDipiItem_.nome, nomeDipiItem_.pasta);
        dipiItem_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        // This table has no indexes: the list is empty, the expected count is 0 and the index
        // check is switched off.
        DescritorTabelaFiscal d = tabelaGia(
            QStringLiteral("outros valores de imposto"), pastaDoChamador(&nomeOutrosValores_.pasta),
            [this] { return nomeOutrosValores_.nome; },
            CamposFiscais("SIimposto:A6 IODesc:A40 IOTipo:I IOOperacao:I IOValor:N"), {});
        d.checagem = ChecagemIndices::Nenhuma;
        d.comGemea = true;
        d.argumentos = guardarNome(outrosValores_, "IO", nomeOutrosValores_.nome, nomeOutrosValores_.pasta);
        outrosValores_ = std::make_unique<TabelaFiscal>(d);
    }
}

FiscalGiaTables& FiscalGiaTables::instance()
{
    // Created at the first call and never moved, as the addresses held by the hooks require.
    static FiscalGiaTables tables;
    return tables;
}

}  // namespace kv
