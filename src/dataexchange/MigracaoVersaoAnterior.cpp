/*
 * Empties the registry tables chosen for a run and refills them from the old dBase files, one
 * record at a time. MigrarCadastros drives the work: it opens a file, clears the tables, then
 * hands the current record to migrarParte or migrarCodigo, and a single commit at the end covers
 * both stages. NumeracaoMigracao carries the next codes and keys from one record to the next. The
 * other functions serve the steps around the run: counting records, listing the rows to be lost,
 * checking the configuration keys and wording the result.
 */
#include "dataexchange/MigracaoVersaoAnterior.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "dataexchange/ImportacaoTransportadoras.h"
#include "dataexchange/MigracaoArquivos.h"
#include "dataexchange/TabelaDbf.h"
#include "db/StatementCache.h"
#include "db/UnitOfWork.h"
#include "registries/BoundStatement.h"
#include "registries/ClientSaveService.h"
#include "registries/SupplierSaveService.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

namespace kv::dataexchange {

QString ArquivoClientesFornecedores(const QString& pasta)
{
    return QDir(pasta).filePath(QStringLiteral("CFA.dbf"));
}

QString ArquivoReceitasDespesas(const QString& pasta)
{
    return QDir(pasta).filePath(QStringLiteral("DRA.dbf"));
}

QString ArquivoContasPagar(const QString& pasta)
{
    return QDir(QDir(pasta).filePath(QStringLiteral("Vimbra"))).filePath(QStringLiteral("CPA.dbf"));
}

QString ArquivoContasReceber(const QString& pasta)
{
    return QDir(QDir(pasta).filePath(QStringLiteral("Vimbra"))).filePath(QStringLiteral("CRA.dbf"));
}

// Positions are counted from 0, so "12345678901" as a person joins "456" and "01" into "45601",
// and "12345678000195" as a company joins "678" and "95" into "67895". QString::mid past the end
// gives a shorter or empty piece instead of failing, so short documents still pass through.
QString ReduzidoDoDocumentoMigrado(const QString& digitos, bool pessoa)
{
    const QString partes = pessoa ? digitos.mid(3, 3) + digitos.mid(9, 2) : digitos.mid(5, 3) + digitos.mid(12, 2);
    // A person's document of up to three digits has nothing at these positions and gives an empty
    // code, not "00000".
    if (partes.isEmpty())
        return {};
    return StrZero(partes.toLongLong(), 5);
}

namespace versaoanterior {

// The numbering of one run: whether the current company makes reduced
// codes from the documents, and the next numbers drawn as the registries
// draw them, read once and counted on as rows are added.
struct NumeracaoMigracao {
    bool reduzidoClientePorDocumento = false;
    bool reduzidoFornecedorPorDocumento = false;
    QHash<QString, int> reduzidoCliente;  // by client-registry company
    int reduzidoFornecedor = 0;
    int chaveFornecedor = 0;

    // The service is asked on a company's first draw only; later draws count on in memory. If it
    // answers "00120", this call gives "00120" and the next one for that company "00121". Because
    // the draw waits for the first record, it happens after MigrarCadastros has emptied CLIENTES.
    QString proximoReduzidoCliente(const QString& empresa)
    {
        if (!reduzidoCliente.contains(empresa))
            reduzidoCliente.insert(empresa, registries::ClientSaveService::proximoReduzido(empresa).toInt());
        return StrZero(reduzidoCliente[empresa]++, 5);
    }
    QString proximoReduzidoFornecedor()
    {
        // Zero stands for "not asked yet". Suppliers share one sequence, so a plain number is
        // enough where clients need a map by company.
        if (reduzidoFornecedor == 0)
            reduzidoFornecedor = registries::SupplierSaveService::proximoReduzido().toInt();
        return StrZero(reduzidoFornecedor++, 5);
    }
    // Supplier keys are counted here in memory, whereas migrarParte takes each client key from a
    // database generator. Each call uses up a number, so call it once for each row.
    int proximaChaveFornecedor()
    {
        if (chaveFornecedor == 0)
            chaveFornecedor = registries::SupplierSaveService::proximaChave();
        return chaveFornecedor++;
    }
};

// One client or supplier of CFA.dbf.
void migrarParte(const TabelaDbf& t, bool cliente, const EscolhasMigracao& e, NumeracaoMigracao& numeracao,
                 Larguras& larguras, const AcompanhamentoMigracao& a)
{
    const QString tabela = cliente ? QStringLiteral("CLIENTES") : QStringLiteral("FORNECEDORES");
    const QString p = cliente ? QStringLiteral("CL_") : QStringLiteral("FO_");
    auto texto = [&](const QString& coluna, const QString& campo) {
        return larguras.texto(tabela, coluna, textoCampo(t, campo));
    };
    // The map goes from column name to value and is handed whole to gravarLinha at the end. The
    // prefix lets both tables share these assignments.
    QVariantMap v;
    v[p + "DATACAD"] = dataOuHoje(data(t, "CF_CAD"));
    v[p + "RAZAO"] = texto(p + "RAZAO", "CF_RSO");
    v[p + "ENDERECO"] = texto(p + "ENDERECO", "CF_EDR");
    v[p + "BAIRRO"] = texto(p + "BAIRRO", "CF_BAI");
    v[p + "CEP"] = texto(p + "CEP", "CF_CEP");
    v[p + "CIDADE"] = texto(p + "CIDADE", "CF_CID");
    v[p + "EST"] = texto(p + "EST", "CF_EST");
    v[p + "TEL1"] = texto(p + "TEL1", "CF_TEL");
    v[p + "TEL2"] = texto(p + "TEL2", "CF_TL2");
    v[p + "FAX"] = texto(p + "FAX", "CF_FAX");
    v[p + "INSC"] = texto(p + "INSC", "CF_INS");
    v[p + "CCM"] = texto(p + "CCM", "CF_CCM");
    v[p + "FANTASIA"] = texto(p + "FANTASIA", "CF_CNO");
    // This column has the same name in both tables, so it takes no prefix.
    v["PL_CTA"] = texto("PL_CTA", "CF_CNT");

    const QString documento = SomenteNumeros(textoCampo(t, "CF_CGC"));
    // A CPF has 11 digits and a CNPJ 14, so anything under 12 counts as a person. An empty
    // document does too, which also decides the type stored further down.
    const bool pessoa = documento.size() < 12;
    // Without a document there is no reduced code to make of it.
    const bool semDocumento = documento.isEmpty();
    // The note is optional: calling an empty std::function would throw and abort the run over a
    // mere remark.
    if (semDocumento && a.anotar)
        a.anotar(QString::fromUtf8("Arquivo %1, registro %2: %3 \"%4\" sem CPF/CGC, gravado sem documento.")
                     .arg(QFileInfo(t.caminho()).fileName())
                     .arg(t.registro())
                     .arg(cliente ? QStringLiteral("cliente") : QStringLiteral("fornecedor"),
                          textoCampo(t, "CF_RSO").trimmed()));
    // Only one of the two document columns receives the number; the other is set to an explicit
    // null so that both are in the row.
    const QVariant nulo(QMetaType::fromType<QString>());
    const QVariant doc = larguras.texto(tabela, p + (pessoa ? "CPF" : "CNPJ"), documento);
    v[p + "CPF"] = pessoa ? doc : nulo;
    v[p + "CNPJ"] = pessoa ? nulo : doc;

    if (cliente) {
        // A client's company comes from its own record and also selects the numbering sequence
        // below. Suppliers instead take the company of the run.
        const QString empresa = TextoImportado(textoCampo(t, "CF_COE"), 4);
        v["CFCODIGO"] = chaveDoGerador(QStringLiteral("SP_GENERATOR_CLIENTES"));
        v["CECODEMP"] = empresa;
        v["CL_STATUS"] = QStringLiteral("A");
        v["CL_CONTRATO"] = QStringLiteral("N");
        v["CL_TIPO"] = pessoa ? QStringLiteral("2") : QStringLiteral("1");
        // The code is made from the document only when the company numbers that way and there is a
        // document; every other case draws from the sequence. FO_REDUZIDO below follows the same
        // rule.
        v["CL_REDUZIDO"] = numeracao.reduzidoClientePorDocumento && !semDocumento
                               ? ReduzidoDoDocumentoMigrado(documento, pessoa)
                               : numeracao.proximoReduzidoCliente(empresa);
    } else {
        v["CFCODIGO"] = numeracao.proximaChaveFornecedor();
        v["CECODEMP"] = e.empresa;
        v["FO_STATUS"] = QStringLiteral("N");
        v["FO_TIPO"] = pessoa ? QStringLiteral("F") : QStringLiteral("J");
        v["FO_REDUZIDO"] = numeracao.reduzidoFornecedorPorDocumento && !semDocumento
                               ? ReduzidoDoDocumentoMigrado(documento, pessoa)
                               : numeracao.proximoReduzidoFornecedor();
    }
    registries::gravarLinha(tabela, v);
}

void migrarCodigo(const TabelaDbf& t, const EscolhasMigracao& e, Larguras& larguras)
{
    const QString codigo = textoCampo(t, "DR_CDR");
    // Only a leading R, in either case, means revenue. Any other beginning is treated as an
    // expense code.
    const bool receita = codigo.startsWith('R', Qt::CaseInsensitive);
    const QString tabela = receita ? QStringLiteral("RECEITAS") : QStringLiteral("DESPESAS");
    const QString p = receita ? QStringLiteral("RE_") : QStringLiteral("DS_");
    QVariantMap v;
    // The key is the table's trigger's.
    v["CECODEMP"] = e.empresa;
    v[p + "DESC1"] = larguras.texto(tabela, p + "DESC1", textoCampo(t, "DR_DDR"));
    // The group and the item are numbers ("R01.01"); one with letters would
    // be stored as code 0 of no group.
    const auto parte = [&](int inicio) {
        // Reads two characters of the code: in "R01.12", position 1 gives "01" and position 4
        // gives "12", stored as 1 and 12. An empty piece fails toInt. The digit comparison is
        // needed because toInt accepts signs: "-1" would convert, but its digits alone are "1", so
        // it is refused.
        bool ok = false;
        const QString texto = codigo.mid(inicio, 2).trimmed();
        const int n = texto.toInt(&ok);
        if (!ok || SomenteNumeros(texto) != texto)
            throw ErroDbf(mensagemCampo(t, QStringLiteral("DR_CDR")));
        return n;
    };
    v[p + "COD1"] = parte(1);
    v[p + "COD2"] = parte(4);
    for (const char* c : {"REDUTOR", "JUROS", "MULTA", "DESCONTO"})
        v[p + c] = QStringLiteral("N");
    // Characters 6 to 10 of the old account are kept: "ABCDE12345" gives "12345", and a value of
    // five characters or fewer gives an empty text.
    v[p + "CTDEB"] = larguras.texto(tabela, p + "CTDEB", textoCampo(t, "DR_DEB").mid(5, 5));
    v[p + "CTCRE"] = larguras.texto(tabela, p + "CTCRE", textoCampo(t, "DR_CRE").mid(5, 5));
    registries::gravarLinha(tabela, v);
}

}  // namespace versaoanterior

int ContarRegistrosMigracao(const EscolhasMigracao& e)
{
    using namespace versaoanterior;
    int n = 0;
    // Clients and suppliers share one file, so it is counted once even when both are chosen.
    // Records of the kind not chosen count too, matching MigrarCadastros, which calls avancar
    // before it looks at the type: 60 clients and 40 suppliers make 100 steps even for clients
    // alone.
    if (e.clientes || e.fornecedores) {
        auto t = abrirCfa(e.pasta);
        while (t->proximo())
            ++n;
    }
    if (e.receitasDespesas) {
        auto t = abrirDra(e.pasta);
        while (t->proximo())
            ++n;
    }
    if (e.receber) {
        auto t = abrirTitulos(ArquivoContasReceber(e.pasta));
        n += contarNoPeriodo(*t, e);
    }
    if (e.pagar) {
        auto t = abrirTitulos(ArquivoContasPagar(e.pasta));
        n += contarNoPeriodo(*t, e);
    }
    return n;
}

CodigosMigracao LerCodigosMigracao(const QString& empresa)
{
    using namespace versaoanterior;
    CodigosMigracao c;
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select CO_JURDESPESA, CO_JURRECEITA, CO_DESDESPESA, CO_DESRECEITA from CODIGOS "
                       "where CECODEMP = :EMPRESA"),
        {{"EMPRESA", empresa}});
    if (!db::nextRow(q))
        return c;
    c.existe = true;
    // Values are read by position, so the order here must follow the column list of the select. A
    // null column reads as 0, which ConferirCodigosMigracao takes as not filled in.
    c.jurDespesa = q.value(0).toInt();
    c.jurReceita = q.value(1).toInt();
    c.desDespesa = q.value(2).toInt();
    c.desReceita = q.value(3).toInt();
    return c;
}

QString ConferirCodigosMigracao(const QString& empresa)
{
    using namespace versaoanterior;
    // After a run that replaced the revenue and expense codes there is no CODIGOS row left, so
    // this check fails until the configuration has been entered again.
    const CodigosMigracao c = LerCodigosMigracao(empresa);
    if (!c.existe)
        return QString::fromUtf8("Tabela de Código não Preenchido");
    if (c.desReceita == 0 || c.desDespesa == 0 || c.jurReceita == 0 || c.jurDespesa == 0)
        return QString::fromUtf8("Código não Preenchido");
    return {};
}

QStringList LinhasPerdidasCadastros(const EscolhasMigracao& e)
{
    using namespace versaoanterior;
    QStringList l;
    if (e.clientes)
        l << linhaPerdida(QStringLiteral("CLIENTES"));
    if (e.fornecedores)
        l << linhaPerdida(QStringLiteral("FORNECEDORES"));
    // CODIGOS belongs here because MigrarCadastros empties it along with the two code tables. Keep
    // this list in step with the apagarTudo calls there.
    if (e.receitasDespesas)
        for (const char* t : {"RECEITAS", "DESPESAS", "CODIGOS"})
            l << linhaPerdida(QString::fromLatin1(t));
    return l;
}

QStringList LinhasPerdidasContasTiposBancos()
{
    using namespace versaoanterior;
    QStringList l;
    for (const char* t : {"CONTAS", "TIPOS", "BANCOS"})
        l << linhaPerdida(QString::fromLatin1(t));
    return l;
}

bool MigrarCadastros(const EscolhasMigracao& e, const AcompanhamentoMigracao& a)
{
    using namespace versaoanterior;
    // Deletions and insertions of both stages belong to this one unit. An exception from any
    // record leaves before the commit, so the old rows come back as well.
    db::UnitOfWork trabalho;
    // Every client asks its key again: the select is prepared once.
    db::PreparedReads leituras;
    Larguras larguras;
    if (e.clientes || e.fornecedores) {
        // Opened before anything is deleted, so a missing or damaged file ends the run with the
        // tables still untouched.
        auto t = abrirCfa(e.pasta);
        NumeracaoMigracao numeracao;
        numeracao.reduzidoClientePorDocumento = registries::ClientSaveService::numeracaoAutomatica(e.empresa);
        numeracao.reduzidoFornecedorPorDocumento =
            registries::SupplierSaveService::numeracaoAutomatica(e.empresa);
        // Only a chosen table is emptied; the other keeps its rows, and its records in the file
        // are passed over. Both deletions come before the loop because the two kinds may be mixed
        // in the file.
        if (e.clientes)
            apagarTudo(QStringLiteral("CLIENTES"));
        if (e.fornecedores)
            apagarTudo(QStringLiteral("FORNECEDORES"));
        while (t->proximo()) {
            // Asked before each record. The rollback also undoes the deletions above, and in the
            // second loop everything stored by the first stage.
            if (deveParar(a)) {
                trabalho.rollback();
                return false;
            }
            avancar(a);
            // Only the first letter counts, in either case: " forn" reads as "F". Records with
            // another letter or none advance the progress but are not stored.
            const QString tipo = textoCampo(*t, "CF_CFC").trimmed().left(1).toUpper();
            if (tipo == "C" && e.clientes)
                migrarParte(*t, true, e, numeracao, larguras, a);
            else if (tipo == "F" && e.fornecedores)
                migrarParte(*t, false, e, numeracao, larguras, a);
        }
    }
    if (e.receitasDespesas) {
        auto t = abrirDra(e.pasta);
        apagarTudo(QStringLiteral("RECEITAS"));
        apagarTudo(QStringLiteral("DESPESAS"));
        while (t->proximo()) {
            if (deveParar(a)) {
                trabalho.rollback();
                return false;
            }
            avancar(a);
            migrarCodigo(*t, e, larguras);
        }
        // The configuration names keys of the codes just replaced.
        apagarTudo(QStringLiteral("CODIGOS"));
    }
    trabalho.commit();
    return true;
}

// A group that was not chosen appears in neither sentence. With both chosen and only the registers
// stored, the text is one "Gravados" line for the registers and one "Nada gravado de" line for the
// titles; with nothing chosen it is empty.
QString ParteGravadaMigracao(bool cadastrosGravados, bool titulosGravados, const EscolhasMigracao& e)
{
    using namespace versaoanterior;
    QStringList gravadas;
    QStringList perdidas;
    if (e.cadastros())
        (cadastrosGravados ? gravadas : perdidas) << QString::fromUtf8("clientes, fornecedores e códigos");
    if (e.titulos())
        (titulosGravados ? gravadas : perdidas) << QString::fromUtf8("contas, tipos, bancos e títulos");
    QStringList l;
    if (!gravadas.isEmpty())
        l << QString::fromUtf8("Gravados: ") + gravadas.join("; ") + ".";
    if (!perdidas.isEmpty())
        l << QString::fromUtf8("Nada gravado de: ") + perdidas.join("; ") + ".";
    return l.join('\n');
}

}  // namespace kv::dataexchange
