/*
 * Builds the SQL conditions that keep a generated report to the companies the logged-in user may
 * see. The constructor reads those companies once; condicao then turns a table name and alias into
 * a condition, trying the table's own CECODEMP column, then the entries in posses(), then the
 * shared tables in comuns(), and refusing whatever is left. An owner may itself need an owner, so
 * the private overload calls itself and nests one "exists" in another. condicaoDaJuncao relaxes
 * the result for left joins, and juntarAoWhere puts finished conditions into an existing clause.
 */
#include "reportgen/EscopoDasEmpresas.h"

#include "db/SqlQuote.h"
#include "db/Statement.h"
#include "reportgen/ReportSql.h"
#include "users/LoggedUser.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace kv::reportgen {

namespace {

// Upper case matters: temColunaDeEmpresa compares this name as it stands with the names in the
// catalogue.
const QString kColunaDeEmpresa = QStringLiteral("CECODEMP");

// Picks the list of companies condicao compares the owner with; Nenhum sends it to the owner's own
// condition instead.
enum class Cadastro { Nenhum, Clientes, Fornecedores, Produtos };

// One way to a row's owner: the row's column `coluna` names the owner's row
// by the owner's `colunaDoDono`.
struct Dono {
    const char* coluna;
    const char* dono;
    const char* colunaDoDono;
};

// How a table without a CECODEMP column is kept to the user's companies:
// by a company column of another name, or by its owners (a row is read when
// any of them is), or, for a party's satellites, by the party's register.
struct Posse {
    // When set, this column decides alone and donos is not looked at.
    const char* colunaPropria = nullptr;
    Cadastro cadastro = Cadastro::Nenhum;
    QList<Dono> donos;
};

const QHash<QString, Posse>& posses()
{
    // Built on the first call and shared afterwards. Keys are upper case because callers look up
    // upper-cased names, and inserting a name twice would keep just the later entry. An entry
    // takes effect only while the table has no CECODEMP column, since the catalogue is asked
    // first.
    static const QHash<QString, Posse> p = [] {
        QHash<QString, Posse> h;
        const auto documento = [&h](const char* tabela, QList<Dono> donos) {
            Posse x;
            x.donos = std::move(donos);
            h.insert(QString::fromLatin1(tabela), x);
        };
        // The register is not looked up in turn: condicao compares CECODEMP on `parte` directly,
        // so a table named there has to have that column.
        const auto satelite = [&h](const char* tabela, Cadastro c, const char* coluna, const char* parte,
                                   const char* colunaDaParte) {
            Posse x;
            x.cadastro = c;
            x.donos = {{coluna, parte, colunaDaParte}};
            h.insert(QString::fromLatin1(tabela), x);
        };
        const auto propria = [&h](const char* tabela, const char* coluna) {
            Posse x;
            x.colunaPropria = coluna;
            h.insert(QString::fromLatin1(tabela), x);
        };
        for (const char* t : {"NOTASAIDAITENS", "NOTASAIDAITENS_LOG", "NOTASAIDA_LOG", "NOTASAIDA_TRIBUTACAO",
                              "NFSPRDDESCRICAO"})
            documento(t, {{"NF_REGISTRO", "NOTASAIDA", "NF_REGISTRO"}});
        documento("NOTAENTRADAITENS", {{"NF_REGISTRO", "NOTAENTRADA", "NF_REGISTRO"}});
        documento("FORTITITENS", {{"TI_REGISTRO", "FORTITULOS", "TI_REGISTRO"}});
        documento("HISTACUM", {{"TI_REGISTRO", "CLITITULOS", "TI_REGISTRO"}});
        // Two owners: a row passes when its NF_REGISTRO or its TI_REGISTRO leads to a permitted
        // owner.
        documento("COMISSAO", {{"NF_REGISTRO", "NOTASAIDA", "NF_REGISTRO"},
                               {"TI_REGISTRO", "CLITITULOS", "TI_REGISTRO"}});
        for (const char* t : {"BANCOSLD", "COPIACHEQUE", "RETORNOCOBRANCA"})
            documento(t, {{"CT_REGISTRO", "CONTAS", "CT_REGISTRO"}});
        // The owner COPIACHEQUE is itself listed above with CONTAS as its owner; if it lacks
        // CECODEMP the condition goes two levels deep, from the items to COPIACHEQUE to CONTAS.
        documento("COPIACHEQUEITENS", {{"CC_REGISTRO", "COPIACHEQUE", "CC_REGISTRO"}});
        documento("AVULSAENTRADAITENS", {{"EN_REGISTRO", "AVULSAENTRADA", "EN_REGISTRO"}});
        documento("SAIDA_AVULSA_ITENS", {{"SA_REGISTRO", "SAIDA_AVULSA", "SA_REGISTRO"}});
        for (const char* t : {"ORDCITENS", "VW_IMPORTACAOPEDIDOS"})
            documento(t, {{"OC_REGISTRO", "ORDCOMPRA", "OC_REGISTRO"}});
        for (const char* t : {"REQUISICAO_ITENS", "ITENSAPROVADOS_REQ"})
            documento(t, {{"RQ_REGISTRO", "REQUISICAO", "RQ_REGISTRO"}});
        for (const char* t : {"ITENSCOTACAO", "PARTCOTACAO"})
            documento(t, {{"CO_REGISTRO", "COTACAO", "CO_REGISTRO"}});
        for (const char* t : {"PEDIDOVENDASITENS", "PEDIDOVENDASITENS_LOG", "PEDIDOVENDAS_LOG",
                              "PEDIDOVENDAS_APROVACAO", "PED_MSGNOPEDIDO", "PROGRAMACAOENTREGA"})
            documento(t, {{"PV_REGISTRO", "PEDIDOVENDAS", "PV_REGISTRO"}});
        for (const char* t : {"FIXOS_RECEITAS_ITENS", "FIXOS_REAJUSTES"})
            documento(t, {{"FR_REGISTRO", "FIXOS_RECEITAS", "FR_REGISTRO"}});
        for (const char* t : {"PROCESSOIMPORTACAO_ADICOES", "PROCESSOIMPORTACAO_ADICOES_IT"})
            documento(t, {{"IP_REGISTRO", "PROCESSOIMPORTACAO", "IP_REGISTRO"}});
        for (const char* t : {"CERTIFICADOS_QUALIDADE_ITEM", "VW_CERTIFICADOS_Q_ITENS"})
            documento(t, {{"CQ_REGISTRO", "CERTIFICADOS_QUALIDADE", "CQ_REGISTRO"}});
        for (const char* t : {"TABELA_ADICIONAL_COMISSAO", "VE_OBS", "VW_ADICIONAL_COMISSAO"})
            documento(t, {{"VE_REGISTRO", "VENDEDORES", "VE_REGISTRO"}});
        for (const char* t : {"IMPOSTO_CPAGAR", "VW_IMPOSTOS_CPAGAR"})
            documento(t, {{"DS_REGISTRO", "DESPESAS", "DS_REGISTRO"}});
        documento("OPSAIDA_LOG", {{"OD_REGISTRO", "OPSAIDA", "OD_REGISTRO"}});
        documento("ORDEMDESERVICO_ITENS", {{"OS_CODIGO", "ORDEMSERVICO", "OS_CODIGO"}});
        documento("CAMPLOG", {{"TB_REGISTRO", "TABLOG", "TB_REGISTRO"}});
        for (const char* t : {"CLICONTATOS", "CLI_EDCOBRANCA", "CLI_EDENTREGA", "CLI_EDFATURAMENTO",
                              "CLI_OBS", "OBSCLIENTE", "ORDEMSERVICO"})
            satelite(t, Cadastro::Clientes, "CFCODIGO", "CLIENTES", "CFCODIGO");
        for (const char* t : {"FORCONTATOS", "FORNCONTA", "FOR_OBS", "FORPRDP"})
            satelite(t, Cadastro::Fornecedores, "CFCODIGO", "FORNECEDORES", "CFCODIGO");
        for (const char* t : {"PRDDESCRICAO", "PRODUTO_GRADE", "ESTOQUE_PRODUTO_TRAVA", "ALQISS"})
            satelite(t, Cadastro::Produtos, "PR_REGISTRO", "PRODUTOS", "PR_REGISTRO");
        propria("NF_INUTILIZACAO", "NFI_CECODEMP");
        propria("TABLOG", "EMPRESA");
        propria("TABLOG_CONTAGEM", "EMPRESA");
        return h;
    }();
    return p;
}

// Reference rows every company reads alike (taxation codes, places, banks,
// indices, reasons) and the generator's own definitions: they hold no
// company's business.
const QSet<QString>& comuns()
{
    // A name listed here gets no condition at all, so its rows reach users of whatever company.
    // The set is consulted last: a table with a CECODEMP column or an entry in posses() is
    // restricted even if it stands here too.
    static const QSet<QString> c{"AACHEQUE",
                                 "AACHEQUEFIELD",
                                 "AARELATORIO",
                                 "AARELATORIOFIELD",
                                 "AARELXML",
                                 "AATABELAS",
                                 "AATABELASFIELD",
                                 "AAVERSAO",
                                 "ALQICMS",
                                 "ATIVIDADE",
                                 "BANCOS",
                                 "CARIMBOSNF",
                                 "CLASSIFICACAO_FISCAL_TRIBUTACAO",
                                 "CLASS_OBSCLIENTE",
                                 "CLI_COBRANCA",
                                 "CODMUN",
                                 "ESTOQUE_MOVIMENTO_TIPO",
                                 "ETIQUETA_DETALHE",
                                 "ETIQUETA_MESTRE",
                                 "FATORICMS",
                                 "FECHAMENTO_MENSAL",
                                 "FERIADOS",
                                 "FORMAPAGTO",
                                 "ICMSTRIB",
                                 "INDICESECONOMICOS",
                                 "INDICESECONOMICOSITENS",
                                 "IPITRIB",
                                 "LAYOUT_FILTRO",
                                 "LAYOUT_TEXTO",
                                 "LAYOUT_TEXTO_ITEM",
                                 "LAYOUT_TEXTO_LIGACOES",
                                 "MOTIVO_CANCELAMENTO",
                                 "MOTIVO_REPROVACAO",
                                 "MOTIVO_REQUISICAO",
                                 "NATUREZAOPE",
                                 "OBSERVACAO_PADRAO",
                                 "OPESTOQUE",
                                 "PEDIDOVENDAS_NIVEL",
                                 "PISCOFINSTRIB",
                                 "PLANILHA_SIMPLES_ICMS",
                                 "RB_FIELD",
                                 "RB_FILTROS",
                                 "RB_FOLDER",
                                 "RB_FONTE_DADOS",
                                 "RB_ITEM",
                                 "RB_JOIN",
                                 "RB_TABLE",
                                 "TABELA_PAISES",
                                 "TABELA_VARIAVEL_COMISSAO",
                                 "TAB_CEST",
                                 "TAB_ENQUADRAMENTO_IPI",
                                 "TIPO_LAYOUT_ITEM",
                                 "TRANSPORTADORA",
                                 "UF",
                                 "VW_AATABELASFIELD"};
    return c;
}

// Past this depth an owner's owner is not followed (the table holds no
// cycle; the bound only keeps a mistake from recursing for ever).
const int kProfundidade = 6;

}  // namespace

TabelaSemEmpresaRecusada::TabelaSemEmpresaRecusada(const QString& tabela)
    : std::runtime_error(
          QStringLiteral("A tabela %1 não tem empresa e só pode ser lida no gerador de relatórios por "
                         "um usuário com acesso a todas as empresas.")
              .arg(tabela.trimmed().toUpper())
              .toStdString())
{
}

EscopoDasEmpresas::EscopoDasEmpresas()
{
    const users::LoggedUser::Empresas e = users::loggedUser().empresas();
    todas_ = e.todas;
    codigos_ = e.codigos;
    // The register lists stay empty here, since condicao answers before reading them when todas_
    // is set.
    if (todas_)
        return;
    // The user's own companies count as registers too, and the rows of EMPRESAS add to them. If
    // company 01 has 02 in EM_CLIENTECOD, cadastrosClientes_ becomes 01 and 02 while codigos_
    // keeps just 01: the user reads client data registered under 02, but not documents kept by
    // company 02.
    cadastrosClientes_ = cadastrosFornecedores_ = cadastrosProdutos_ = codigos_;
    QSqlQuery q =
        consultar(QStringLiteral("select CECODEMP, EM_CLIENTECOD, EM_FORNECEDORCOD, EM_PRODUTOCOD from "
                                 "EMPRESAS"));
    while (db::nextRow(q)) {
        if (!codigos_.contains(q.value(0).toString().trimmed()))
            continue;
        const auto juntar = [](QStringList& lista, const QVariant& v) {
            const QString c = v.toString().trimmed();
            if (!c.isEmpty() && !lista.contains(c))
                lista << c;
        };
        juntar(cadastrosClientes_, q.value(1));
        juntar(cadastrosFornecedores_, q.value(2));
        juntar(cadastrosProdutos_, q.value(3));
    }
}

bool EscopoDasEmpresas::temColunaDeEmpresa(const QString& tabela)
{
    // Firebird lists the columns of views here as well as those of tables, so the VW_ names are
    // answered the same way. "first 1 1" fetches a single constant, as the existence of the row is
    // the whole answer.
    QSqlQuery q = consultar(
        QStringLiteral("select first 1 1 from RDB$RELATION_FIELDS where "
                       "RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :C"),
        {{QStringLiteral("T"), tabela.trimmed().toUpper()}, {QStringLiteral("C"), kColunaDeEmpresa}});
    return db::nextRow(q);
}

bool EscopoDasEmpresas::colunaDeEmpresa(const QString& coluna)
{
    return coluna.trimmed().compare(kColunaDeEmpresa, Qt::CaseInsensitive) == 0;
}

LeituraDaTabela EscopoDasEmpresas::leitura(const QString& tabela)
{
    // The order of these checks mirrors the private condicao and has to stay the same, or a table
    // would be reported as kept one way and filtered another. A table with a company column of
    // another name, such as TABLOG, comes back as PeloDono, because its cadastro is Nenhum.
    const QString t = tabela.trimmed().toUpper();
    if (temColunaDeEmpresa(t))
        return LeituraDaTabela::ColunaDeEmpresa;
    if (const auto p = posses().constFind(t); p != posses().constEnd())
        return p->cadastro == Cadastro::Nenhum ? LeituraDaTabela::PeloDono : LeituraDaTabela::PeloCadastro;
    if (comuns().contains(t))
        return LeituraDaTabela::Comum;
    return LeituraDaTabela::Recusada;
}

bool EscopoDasEmpresas::temColuna(const QString& tabela) const
{
    // Remembers the catalogue's answer for the life of the object, a "no" included, so a table met
    // several times in a statement costs one query. The name is the key as given; callers pass it
    // in upper case.
    auto it = temColuna_.constFind(tabela);
    if (it == temColuna_.constEnd())
        it = temColuna_.insert(tabela, temColunaDeEmpresa(tabela));
    return *it;
}

QString EscopoDasEmpresas::emLista(const QString& coluna, const QStringList& codigos) const
{
    // An empty "in ()" is not valid SQL, and leaving the condition out would open the table to a
    // user with no companies; "1 = 0" lets no row through.
    if (codigos.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList literais;
    for (const QString& c : codigos)
        literais << db::quoteLiteral(c);
    return coluna + QStringLiteral(" in (") + literais.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString EscopoDasEmpresas::condicao(const QString& tabela, const QString& alias) const
{
    if (todas_)
        return {};
    return condicao(tabela.trimmed().toUpper(), alias, 0);
}

QString EscopoDasEmpresas::condicao(const QString& tabela, const QString& alias, int nivel) const
{
    if (temColuna(tabela))
        return emLista(alias + QLatin1Char('.') + kColunaDeEmpresa, codigos_);
    const auto p = posses().constFind(tabela);
    if (p == posses().constEnd()) {
        if (comuns().contains(tabela))
            return {};
        throw TabelaSemEmpresaRecusada(tabela);
    }
    if (p->colunaPropria)
        return emLista(alias + QLatin1Char('.') + QLatin1String(p->colunaPropria), codigos_);
    // Reached by a table that would need one more owner; one with a company column was answered
    // above at whatever depth. Throwing keeps a chain that is too long from yielding an
    // unrestricted condition.
    if (nivel >= kProfundidade)
        throw TabelaSemEmpresaRecusada(tabela);
    // The alias carries the depth, DONO1_ around DONO2_, so an inner "exists" can still refer to
    // the row of the outer one. Two owners of one table may share an alias, as their subqueries
    // stand side by side.
    const QString dono = QStringLiteral("DONO%1_").arg(nivel + 1);
    QStringList caminhos;
    for (const Dono& d : p->donos) {
        const QString tabelaDoDono = QLatin1String(d.dono);
        QString doDono;
        switch (p->cadastro) {
        case Cadastro::Clientes:
            doDono = emLista(dono + QLatin1Char('.') + kColunaDeEmpresa, cadastrosClientes_);
            break;
        case Cadastro::Fornecedores:
            doDono = emLista(dono + QLatin1Char('.') + kColunaDeEmpresa, cadastrosFornecedores_);
            break;
        case Cadastro::Produtos:
            doDono = emLista(dono + QLatin1Char('.') + kColunaDeEmpresa, cadastrosProdutos_);
            break;
        case Cadastro::Nenhum:
            doDono = condicao(tabelaDoDono, dono, nivel + 1);
            break;
        }
        // For ORDCITENS under alias I, when ORDCOMPRA has CECODEMP and the user has company 01,
        // this gives: exists (select 1 from ORDCOMPRA DONO1_ where DONO1_.OC_REGISTRO =
        // I.OC_REGISTRO and DONO1_.CECODEMP in ('01')). The pieces go in through one arg call,
        // which does not search inserted text for further % marks.
        caminhos << QStringLiteral("exists (select 1 from %1 %2 where %2.%3 = %4.%5%6)")
                        .arg(tabelaDoDono, dono, QLatin1String(d.colunaDoDono), alias,
                             QLatin1String(d.coluna),
                             doDono.isEmpty() ? QString() : QStringLiteral(" and ") + doDono);
    }
    // Several owners are wrapped in parentheses so that an "and" added by the caller cannot bind
    // to just one side of the "or".
    return caminhos.size() == 1 ? caminhos.first()
                                : QLatin1Char('(') + caminhos.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

QString EscopoDasEmpresas::condicaoDaJuncao(const QString& tabela, const QString& alias) const
{
    const QString c = condicao(tabela, alias);
    if (c.isEmpty())
        return c;
    // A missing partner's row is all nulls: its keys to the owner are null.
    const QString t = tabela.trimmed().toUpper();
    // Cannot stay empty: a condition comes back for a table with CECODEMP or an entry in posses(),
    // and both add a column here. With two owners both keys have to be null; COMISSAO under C
    // gives (C.NF_REGISTRO is null and C.TI_REGISTRO is null or ...), where "and" binds before
    // "or".
    QStringList nulas;
    if (temColuna(t))
        nulas << alias + QLatin1Char('.') + kColunaDeEmpresa + QStringLiteral(" is null");
    else if (const auto p = posses().constFind(t); p != posses().constEnd()) {
        if (p->colunaPropria)
            nulas << alias + QLatin1Char('.') + QLatin1String(p->colunaPropria) + QStringLiteral(" is null");
        for (const Dono& d : p->donos)
            nulas << alias + QLatin1Char('.') + QLatin1String(d.coluna) + QStringLiteral(" is null");
    }
    return QStringLiteral("(") + nulas.join(QStringLiteral(" and ")) + QStringLiteral(" or ") + c +
           QLatin1Char(')');
}

QString juntarAoWhere(const QString& texto, const QStringList& condicoes)
{
    if (std::all_of(condicoes.begin(), condicoes.end(), [](const QString& c) { return c.isEmpty(); }))
        return texto;
    QStringList partes;
    static const QRegularExpression where(QStringLiteral("^\\s*where\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    // A leading "where" is cut off in upper or lower case and written anew below: "where A = 1 or
    // B = 2" with the condition X = 3 becomes Where (A = 1 or B = 2) and (X = 3). A bare "where"
    // leaves nothing, and the conditions stand alone.
    const auto m = where.match(texto);
    const QString resto = m.hasMatch() ? texto.mid(m.capturedEnd()).trimmed() : texto.trimmed();
    if (!resto.isEmpty())
        partes << QLatin1Char('(') + resto + QLatin1Char(')');
    for (const QString& c : condicoes)
        if (!c.isEmpty())
            partes << QLatin1Char('(') + c + QLatin1Char(')');
    if (partes.isEmpty())
        return {};
    return QStringLiteral("Where ") + partes.join(QStringLiteral(" and "));
}

}  // namespace kv::reportgen
