#include "dataexchange/MigracaoVersaoAnterior.h"

#include "common/Formatting.h"
#include "dataexchange/ImportacaoTransportadoras.h"
#include "dataexchange/TabelaDbf.h"
#include "db/Connection.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "registries/BoundStatement.h"
#include "registries/ClientSaveService.h"
#include "registries/PartyDocuments.h"
#include "registries/SupplierSaveService.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <memory>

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

Decimal DescontoReceber(const Decimal& valor, const Decimal& juros)
{
    const Decimal zero;
    if (valor < zero && juros < zero)
        return valor.abs() + juros.abs();
    if (valor < zero)
        return valor.abs();
    if (juros < zero)
        return juros.abs();
    return zero;
}

bool GrupoItemTitulo(const QString& codigo, int& grupo, int& item)
{
    const QString g = codigo.mid(0, 2).trimmed();
    const QString i = codigo.mid(3, 2).trimmed();
    if (g.size() != 2 || i.size() != 2)
        return false;
    bool okG = false;
    bool okI = false;
    grupo = g.toInt(&okG);
    item = i.toInt(&okI);
    return okG && okI;
}

// The run's own helpers, in a namespace of their own: the folder's sources
// are compiled together.
namespace versaoanterior {

const QStringList& camposCfa()
{
    static const QStringList c{"CF_CFC", "CF_CGC", "CF_COE", "CF_CAD", "CF_RSO", "CF_EDR", "CF_BAI", "CF_CEP",
                               "CF_CID", "CF_EST", "CF_TEL", "CF_TL2", "CF_FAX", "CF_INS", "CF_CCM", "CF_CNO",
                               "CF_CNT"};
    return c;
}

const QStringList& camposDra()
{
    static const QStringList c{"DR_CDR", "DR_DDR", "DR_DEB", "DR_CRE"};
    return c;
}

const QStringList& camposTitulos()
{
    static const QStringList c{"PR_CGC", "PR_CNT", "PR_CPG", "PR_DOC", "PR_DEM", "PR_DVC", "PR_CHE",
                               "PR_VIN", "PR_VJU", "PR_VLR", "PR_DPG", "PR_OBS", "PR_OBS2", "PR_OBS3",
                               "PR_OBS4", "PR_COE", "PR_CHN", "PR_CDR"};
    return c;
}

// Opens an old file, refusing it with the message of its kind when it does
// not open at all; a file that opens but lacks a field names the field.
std::unique_ptr<TabelaDbf> abrirArquivo(const QString& caminho, const QString& mensagem, const QStringList& campos)
{
    std::unique_ptr<TabelaDbf> t;
    try {
        t = std::make_unique<TabelaDbf>(caminho);
    } catch (const ErroDbf& e) {
        throw ErroDbf(mensagem + "\n" + e.mensagem());
    }
    t->exigirCampos(campos);
    return t;
}

std::unique_ptr<TabelaDbf> abrirCfa(const QString& pasta)
{
    return abrirArquivo(ArquivoClientesFornecedores(pasta), QStringLiteral("Erro ao Abrir a Tabela de Cliente Fornecedor"),
                        camposCfa());
}

std::unique_ptr<TabelaDbf> abrirDra(const QString& pasta)
{
    return abrirArquivo(ArquivoReceitasDespesas(pasta), QStringLiteral("Erro ao Abrir Tabela de REceita"),
                        camposDra());
}

std::unique_ptr<TabelaDbf> abrirTitulos(const QString& caminho)
{
    return abrirArquivo(caminho, QStringLiteral("Erro ao Abrir Tabela de Contas a Receber"), camposTitulos());
}

QString mensagemCampo(const TabelaDbf& t, const QString& campo)
{
    return QString::fromUtf8("Arquivo %1, registro %2, campo %3: valor \"%4\" inválido.")
        .arg(QFileInfo(t.caminho()).fileName())
        .arg(t.registro())
        .arg(campo.toUpper(), t.texto(campo).trimmed());
}

// A number as the old file holds it: a blank one is 0; a decimal comma reads
// as a point.
Decimal numero(const TabelaDbf& t, const QString& campo)
{
    const QVariant v = t.valor(campo);
    if (v.isNull())
        return Decimal();
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>();
    QString s = v.toString().trimmed();
    if (s.isEmpty())
        return Decimal();
    s.replace(',', '.');
    try {
        return Decimal::fromString(s);
    } catch (const std::exception&) {
        throw ErroDbf(mensagemCampo(t, campo));
    }
}

// A date field, or a text one as dd/mm/yyyy; null when blank.
QDate data(const TabelaDbf& t, const QString& campo)
{
    const QVariant v = t.valor(campo);
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<QDate>())
        return v.toDate();
    const QString s = v.toString().trimmed();
    if (s.isEmpty() || SomenteNumeros(s).isEmpty())
        return {};
    const QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ErroDbf(mensagemCampo(t, campo));
    return d;
}

// The whole number of a code field, 0 when blank.
int inteiro(const TabelaDbf& t, const QString& campo)
{
    const QVariant v = t.valor(campo);
    if (v.isNull())
        return 0;
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return int(v.value<Decimal>().toString(0).toLongLong());
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0;
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok)
        throw ErroDbf(mensagemCampo(t, campo));
    return n;
}

QString textoCampo(const TabelaDbf& t, const QString& campo)
{
    const QVariant v = t.valor(campo);
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toString();
    return v.toString();
}

QVariant dataOuHoje(const QDate& d)
{
    return d.isValid() ? d : QDate::currentDate();
}

QVariant dataOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

QVariant dinheiro(const Decimal& d)
{
    return QVariant::fromValue(d);
}

// The character widths of a table's text columns, read once per run.
class Larguras {
public:
    int de(const QString& tabela, const QString& coluna)
    {
        auto it = tabelas_.find(tabela);
        if (it == tabelas_.end()) {
            QHash<QString, int> l;
            QSqlQuery q = registries::executarComValores(
                QStringLiteral("select trim(rf.RDB$FIELD_NAME), f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS rf "
                               "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                               "where rf.RDB$RELATION_NAME = :TABELA"),
                {{QStringLiteral("TABELA"), tabela}});
            while (q.next())
                l.insert(q.value(0).toString(), q.value(1).toInt());
            it = tabelas_.insert(tabela, l);
        }
        return it->value(coluna.toUpper());
    }

    // The text as stored in that column.
    QVariant texto(const QString& tabela, const QString& coluna, const QString& valor)
    {
        const int largura = de(tabela, coluna);
        const QString t = TextoImportado(valor, largura > 0 ? largura : int(valor.size()));
        return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
    }

private:
    QHash<QString, QHash<QString, int>> tabelas_;
};

bool deveParar(const AcompanhamentoMigracao& a)
{
    return a.parar && a.parar();
}

void avancar(const AcompanhamentoMigracao& a)
{
    if (a.avancar)
        a.avancar();
}

int contarNoPeriodo(TabelaDbf& t, const EscolhasMigracao& e)
{
    int n = 0;
    while (t.proximo()) {
        if (e.porEmissao) {
            const QDate d = data(t, QStringLiteral("PR_DEM"));
            if (!d.isValid() || d < e.de || d > e.ate)
                continue;
        }
        ++n;
    }
    return n;
}

bool noPeriodo(const TabelaDbf& t, const EscolhasMigracao& e)
{
    if (!e.porEmissao)
        return true;
    const QDate d = data(t, QStringLiteral("PR_DEM"));
    return d.isValid() && d >= e.de && d <= e.ate;
}

int contarLinhas(const QString& tabela)
{
    QSqlQuery q = registries::executarComValores(QStringLiteral("select count(*) from ") + tabela);
    return q.next() ? q.value(0).toInt() : 0;
}

QString linhaPerdida(const QString& tabela)
{
    const int n = contarLinhas(tabela);
    return QStringLiteral("%1: %2 %3").arg(tabela).arg(n).arg(n == 1 ? QStringLiteral("registro")
                                                                     : QStringLiteral("registros"));
}

void apagarTudo(const QString& tabela)
{
    registries::executarComValores(QStringLiteral("delete from ") + tabela);
}

// Whether the current company makes reduced codes from the documents.
struct ReduzidosPorDocumento {
    bool clientes = false;
    bool fornecedores = false;
};

// One client or supplier of CFA.dbf.
void migrarParte(const TabelaDbf& t, bool cliente, const EscolhasMigracao& e, const ReduzidosPorDocumento& porDocumento,
                 Larguras& larguras)
{
    const QString tabela = cliente ? QStringLiteral("CLIENTES") : QStringLiteral("FORNECEDORES");
    const QString p = cliente ? QStringLiteral("CL_") : QStringLiteral("FO_");
    auto texto = [&](const QString& coluna, const QString& campo) {
        return larguras.texto(tabela, coluna, textoCampo(t, campo));
    };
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
    v["PL_CTA"] = texto("PL_CTA", "CF_CNT");

    const QString documento = SomenteNumeros(textoCampo(t, "CF_CGC"));
    const bool pessoa = documento.size() < 12;
    const QVariant nulo(QMetaType::fromType<QString>());
    const QVariant doc = larguras.texto(tabela, p + (pessoa ? "CPF" : "CNPJ"), documento);
    v[p + "CPF"] = pessoa ? doc : nulo;
    v[p + "CNPJ"] = pessoa ? nulo : doc;

    if (cliente) {
        const QString empresa = TextoImportado(textoCampo(t, "CF_COE"), 4);
        v["CFCODIGO"] = registries::ClientSaveService::novaChave();
        v["CECODEMP"] = empresa;
        v["CL_STATUS"] = QStringLiteral("A");
        v["CL_CONTRATO"] = QStringLiteral("N");
        v["CL_TIPO"] = pessoa ? QStringLiteral("2") : QStringLiteral("1");
        v["CL_REDUZIDO"] = porDocumento.clientes
                               ? registries::reduzidoDoDocumento(documento)
                               : registries::ClientSaveService::proximoReduzido(empresa);
    } else {
        v["CFCODIGO"] = registries::SupplierSaveService::proximaChave();
        v["CECODEMP"] = e.empresa;
        v["FO_STATUS"] = QStringLiteral("N");
        v["FO_TIPO"] = pessoa ? QStringLiteral("F") : QStringLiteral("J");
        v["FO_REDUZIDO"] = porDocumento.fornecedores
                               ? registries::reduzidoDoDocumento(documento)
                               : registries::SupplierSaveService::proximoReduzido();
    }
    registries::gravarLinha(tabela, v);
}

void migrarCodigo(const TabelaDbf& t, const EscolhasMigracao& e, Larguras& larguras)
{
    const QString codigo = textoCampo(t, "DR_CDR");
    const bool receita = codigo.startsWith('R', Qt::CaseInsensitive);
    const QString tabela = receita ? QStringLiteral("RECEITAS") : QStringLiteral("DESPESAS");
    const QString p = receita ? QStringLiteral("RE_") : QStringLiteral("DS_");
    QVariantMap v;
    // The key is the table's trigger's.
    v["CECODEMP"] = e.empresa;
    v[p + "DESC1"] = larguras.texto(tabela, p + "DESC1", textoCampo(t, "DR_DDR"));
    v[p + "COD1"] = codigo.mid(1, 2).trimmed().toInt();
    v[p + "COD2"] = codigo.mid(4, 2).trimmed().toInt();
    for (const char* c : {"REDUTOR", "JUROS", "MULTA", "DESCONTO"})
        v[p + c] = QStringLiteral("N");
    v[p + "CTDEB"] = larguras.texto(tabela, p + "CTDEB", textoCampo(t, "DR_DEB").mid(5, 5));
    v[p + "CTCRE"] = larguras.texto(tabela, p + "CTCRE", textoCampo(t, "DR_CRE").mid(5, 5));
    registries::gravarLinha(tabela, v);
}

QString tipoDoTitulo(int codigo)
{
    return QStringLiteral("%1").arg(codigo, 4, 10, QChar('0'));
}

// Accounts, types and banks rebuilt from the codes the title files name.
void recriarContasTiposBancos(const EscolhasMigracao& e)
{
    for (const char* t : {"CONTAS", "TIPOS", "BANCOS"})
        apagarTudo(QString::fromLatin1(t));
    registries::gravarLinha(QStringLiteral("BANCOS"),
                            {{"BC_CODIGO", 1}, {"BC_DESCRICAO", QStringLiteral("Banco 1")}});
    QSet<int> contas;
    QSet<QString> tipos;
    auto recriar = [&](const QString& caminho, bool pagar) {
        auto t = abrirTitulos(caminho);
        while (t->proximo()) {
            const bool contaEmBranco = textoCampo(*t, "PR_CNT").trimmed().isEmpty();
            const bool tipoEmBranco = textoCampo(*t, "PR_CPG").trimmed().isEmpty();
            if (!(pagar && contaEmBranco)) {
                const int conta = inteiro(*t, "PR_CNT");
                if (!contas.contains(conta)) {
                    contas.insert(conta);
                    QVariantMap v{{"CT_CODIGO", conta}, {"CECODEMP", e.empresa}};
                    if (pagar)
                        v["BC_CODIGO"] = 1;
                    registries::gravarLinha(QStringLiteral("CONTAS"), v);
                }
            }
            if (!(pagar && tipoEmBranco)) {
                // Stored as the titles look it up, four digits.
                const QString tipo = tipoDoTitulo(inteiro(*t, "PR_CPG"));
                if (!tipos.contains(tipo)) {
                    tipos.insert(tipo);
                    registries::gravarLinha(QStringLiteral("TIPOS"), {{"TP_CODIGO", tipo}, {"CECODEMP", e.empresa}});
                }
            }
        }
    };
    if (e.pagar)
        recriar(ArquivoContasPagar(e.pasta), true);
    if (e.receber)
        recriar(ArquivoContasReceber(e.pasta), false);
}

// The keys and descriptions the title lines draw on, read once per run.
class ConsultasTitulos {
public:
    int conta(int codigo)
    {
        if (!contas_.contains(codigo)) {
            QSqlQuery q = registries::executarComValores(
                QStringLiteral("select first 1 CT_REGISTRO from CONTAS where CT_CODIGO = :C order by CT_REGISTRO"),
                {{"C", codigo}});
            contas_.insert(codigo, q.next() ? q.value(0).toInt() : 0);
        }
        const int r = contas_.value(codigo);
        if (r == 0)
            throw AvisoMigracao(QStringLiteral("Conta %1 Não encontrada ").arg(codigo));
        return r;
    }

    int tipo(const QString& codigo)
    {
        if (!tipos_.contains(codigo)) {
            QSqlQuery q = registries::executarComValores(
                QStringLiteral("select first 1 TP_REGISTRO from TIPOS where TP_CODIGO = :C order by TP_REGISTRO"),
                {{"C", codigo}});
            tipos_.insert(codigo, q.next() ? q.value(0).toInt() : 0);
        }
        const int r = tipos_.value(codigo);
        if (r == 0)
            throw AvisoMigracao(QStringLiteral("Codigo do Tipo  %1 Não encontrado ").arg(codigo));
        return r;
    }

    int parte(bool cliente, const QString& documento)
    {
        const QString coluna = cliente ? (documento.size() == 11 ? "CL_CPF" : "CL_CNPJ")
                                       : (documento.size() == 11 ? "FO_CPF" : "FO_CNPJ");
        const QString chave = coluna + documento;
        if (!partes_.contains(chave)) {
            QSqlQuery q = registries::executarComValores(
                QStringLiteral("select first 1 CFCODIGO from %1 where %2 = :D order by CFCODIGO")
                    .arg(cliente ? "CLIENTES" : "FORNECEDORES", coluna),
                {{"D", documento}});
            partes_.insert(chave, q.next() ? q.value(0).toInt() : 0);
        }
        return partes_.value(chave);
    }

    struct Codigo {
        int registro = 0;
        int cod1 = 0;
        int cod2 = 0;
        QString descricao;
    };
    // The revenue (RECEITAS) or expense (DESPESAS) by group and item, or by key.
    Codigo porCodigos(bool receita, int cod1, int cod2)
    {
        const QString p = receita ? "RE_" : "DS_";
        return buscar(QStringLiteral("select first 1 %1REGISTRO, %1COD1, %1COD2, %1DESC1 from %2 "
                                     "where %1COD1 = :A and %1COD2 = :B order by %1REGISTRO")
                          .arg(p, receita ? "RECEITAS" : "DESPESAS"),
                      {{"A", cod1}, {"B", cod2}});
    }
    Codigo porChave(bool receita, int chave)
    {
        const QString p = receita ? "RE_" : "DS_";
        return buscar(QStringLiteral("select %1REGISTRO, %1COD1, %1COD2, %1DESC1 from %2 where %1REGISTRO = :A")
                          .arg(p, receita ? "RECEITAS" : "DESPESAS"),
                      {{"A", chave}});
    }

private:
    static Codigo buscar(const QString& sql, const QVariantMap& valores)
    {
        Codigo c;
        QSqlQuery q = registries::executarComValores(sql, valores);
        if (q.next()) {
            c.registro = q.value(0).toInt();
            c.cod1 = q.value(1).toInt();
            c.cod2 = q.value(2).toInt();
            c.descricao = q.value(3).toString();
        }
        return c;
    }

    QHash<int, int> contas_;
    QHash<QString, int> tipos_;
    QHash<QString, int> partes_;
};

QString codigoDaLinha(int cod1, int cod2)
{
    return QStringLiteral("%1%2").arg(cod1, 3, 10, QChar('0')).arg(cod2, 3, 10, QChar('0'));
}

void gravarLinhaTitulo(bool receber, int titulo, int& item, const ConsultasTitulos::Codigo& c, const Decimal& valor,
                       Larguras& larguras)
{
    if (c.registro == 0)
        return;
    const QString tabela = receber ? QStringLiteral("CLITITITENS") : QStringLiteral("FORTITITENS");
    registries::gravarLinha(tabela, {{"TI_REGISTRO", titulo},
                                     {"IT_REGISTRO", ++item},
                                     {"IT_DESCRICAO", larguras.texto(tabela, "IT_DESCRICAO", c.descricao)},
                                     {"IT_VLRTOTAL", dinheiro(valor)},
                                     {"IT_RECEITA", codigoDaLinha(c.cod1, c.cod2)},
                                     {receber ? "RE_REGISTRO" : "DS_REGISTRO", c.registro}});
}

int novaChaveTitulo(bool receber)
{
    // Both title tables take their keys from their generators, as every
    // title writer does, so later titles do not collide with migrated ones.
    db::StoredProcedure sp(receber ? QStringLiteral("SP_GENERATOR_CLITITULOS")
                                   : QStringLiteral("SP_GENERATOR_FORTITULOS"));
    return sp.execute().value(QStringLiteral("REGISTRO")).toInt();
}

// The titles of one file; false when stopped.
bool migrarTitulosDe(bool receber, const EscolhasMigracao& e, const CodigosMigracao& codigos,
                     ConsultasTitulos& consultas, Larguras& larguras, const AcompanhamentoMigracao& a)
{
    auto t = abrirTitulos(receber ? ArquivoContasReceber(e.pasta) : ArquivoContasPagar(e.pasta));
    const QString tabela = receber ? QStringLiteral("CLITITULOS") : QStringLiteral("FORTITULOS");
    while (t->proximo()) {
        if (!noPeriodo(*t, e))
            continue;
        if (deveParar(a))
            return false;
        avancar(a);
        const QString documento = SomenteNumeros(textoCampo(*t, "PR_CGC"));
        if (documento.size() <= 10)
            continue;
        const int parte = consultas.parte(receber, documento);
        const int conta = consultas.conta(inteiro(*t, "PR_CNT"));
        const int tipo = consultas.tipo(tipoDoTitulo(inteiro(*t, "PR_CPG")));
        const QDate emissao = data(*t, "PR_DEM");
        const QString duplicata = textoCampo(*t, "PR_DOC");
        if (a.situacao)
            a.situacao((receber ? QString::fromUtf8("Contas Receb-> .Dta Emissão ")
                                : QString::fromUtf8("Contas Pagar-> Dta Emissão ")) +
                       emissao.toString("dd/MM/yyyy") + " Documento: " + duplicata.trimmed() + " Lanc. " +
                       (t->temCampo("PR_LCT") ? textoCampo(*t, "PR_LCT").trimmed() : QString()));
        if (parte == 0)
            continue;

        const Decimal valor = numero(*t, "PR_VIN");
        const Decimal juros = numero(*t, "PR_VJU");
        const Decimal total = numero(*t, "PR_VLR");
        const QDate pagamento = data(*t, "PR_DPG");
        const Decimal zero;
        auto texto = [&](const QString& coluna, const QString& campo) {
            return larguras.texto(tabela, coluna, textoCampo(*t, campo));
        };
        const int registro = novaChaveTitulo(receber);
        QVariantMap v{{"TI_REGISTRO", registro},
                      {"CFCODIGO", parte},
                      {"TI_DUPLICATA", texto("TI_DUPLICATA", "PR_DOC")},
                      {"TI_DTAEMISSAO", dataOuHoje(emissao)},
                      {"TI_DTAVENCIMENTO", dataOuHoje(data(*t, "PR_DVC"))},
                      {receber ? "TI_AVISO" : "TI_CHEQUE", texto(receber ? "TI_AVISO" : "TI_CHEQUE", "PR_CHE")},
                      {"TI_VLRTITULO", dinheiro(valor)},
                      {"TI_VLRORIGINAL", dinheiro(valor)},
                      {"TI_VLRJUROS", dinheiro(receber && juros < zero ? zero : juros)},
                      {"TI_VLRTOTAL", dinheiro(total)},
                      {"TI_OBSERVACAO1", texto("TI_OBSERVACAO1", "PR_OBS")},
                      {"TI_OBSERVACAO2", texto("TI_OBSERVACAO2", "PR_OBS2")},
                      {"TI_OBSERVACAO3", texto("TI_OBSERVACAO3", "PR_OBS3")},
                      {"TI_OBSERVACAO4", texto("TI_OBSERVACAO4", "PR_OBS4")},
                      {"CECODEMP", TextoImportado(textoCampo(*t, "PR_COE"), 4)},
                      {"TI_PORTADOR", texto("TI_PORTADOR", "PR_CHN")},
                      {"TI_VLRDESCONTO",
                       dinheiro(receber ? DescontoReceber(valor, juros) : (valor < zero ? valor : zero))},
                      {"TI_PENDENTE", QStringLiteral("N")},
                      {"TI_BAIXADO", pagamento.isValid() ? QStringLiteral("S") : QStringLiteral("N")},
                      {"TI_VLRBAIXADO", dinheiro(pagamento.isValid() ? total : zero)},
                      {"TI_DTABAIXA", dataOuNula(pagamento)},
                      {"CT_REGISTRO", conta},
                      {"TP_REGISTRO", tipo}};
        registries::gravarLinha(tabela, v);

        int grupo = 0;
        int itemCodigo = 0;
        if (!GrupoItemTitulo(textoCampo(*t, "PR_CDR"), grupo, itemCodigo))
            continue;
        int item = 0;
        ConsultasTitulos::Codigo codigo = valor < zero
                                              ? consultas.porChave(receber, receber ? codigos.desReceita
                                                                                    : codigos.desDespesa)
                                              : consultas.porCodigos(receber, grupo, itemCodigo);
        gravarLinhaTitulo(receber, registro, item, codigo, valor, larguras);
        if (!receber) {
            if (juros > zero && codigos.jurDespesa != 0)
                gravarLinhaTitulo(false, registro, item, consultas.porChave(false, codigos.jurDespesa), juros,
                                  larguras);
        } else if (!(juros < zero)) {
            if (codigos.jurReceita != 0)
                gravarLinhaTitulo(true, registro, item, consultas.porChave(true, codigos.jurReceita), juros,
                                  larguras);
        } else {
            gravarLinhaTitulo(true, registro, item, consultas.porChave(true, codigos.desReceita), juros.abs(),
                              larguras);
        }
    }
    return true;
}

}  // namespace versaoanterior

int ContarRegistrosMigracao(const EscolhasMigracao& e)
{
    using namespace versaoanterior;
    int n = 0;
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
    if (!q.next())
        return c;
    c.existe = true;
    c.jurDespesa = q.value(0).toInt();
    c.jurReceita = q.value(1).toInt();
    c.desDespesa = q.value(2).toInt();
    c.desReceita = q.value(3).toInt();
    return c;
}

QString ConferirCodigosMigracao(const QString& empresa)
{
    using namespace versaoanterior;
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
    db::UnitOfWork trabalho;
    Larguras larguras;
    if (e.clientes || e.fornecedores) {
        auto t = abrirCfa(e.pasta);
        const ReduzidosPorDocumento porDocumento{registries::ClientSaveService::numeracaoAutomatica(e.empresa),
                                                 registries::SupplierSaveService::numeracaoAutomatica(e.empresa)};
        if (e.clientes)
            apagarTudo(QStringLiteral("CLIENTES"));
        if (e.fornecedores)
            apagarTudo(QStringLiteral("FORNECEDORES"));
        while (t->proximo()) {
            if (deveParar(a)) {
                trabalho.rollback();
                return false;
            }
            avancar(a);
            const QString tipo = textoCampo(*t, "CF_CFC").trimmed().left(1).toUpper();
            if (tipo == "C" && e.clientes)
                migrarParte(*t, true, e, porDocumento, larguras);
            else if (tipo == "F" && e.fornecedores)
                migrarParte(*t, false, e, porDocumento, larguras);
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

bool MigrarTitulos(const EscolhasMigracao& e, bool recriarCadastros, const AcompanhamentoMigracao& a)
{
    using namespace versaoanterior;
    db::UnitOfWork trabalho;
    if (recriarCadastros)
        recriarContasTiposBancos(e);
    const CodigosMigracao codigos = LerCodigosMigracao(e.empresa);
    ConsultasTitulos consultas;
    Larguras larguras;
    if (e.pagar && !migrarTitulosDe(false, e, codigos, consultas, larguras, a)) {
        trabalho.rollback();
        return false;
    }
    if (e.receber && !migrarTitulosDe(true, e, codigos, consultas, larguras, a)) {
        trabalho.rollback();
        return false;
    }
    trabalho.commit();
    return true;
}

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
