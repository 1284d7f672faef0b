/*
 * Keeps a client's collection, delivery and invoicing addresses in step with its main address. One
 * static table gives the table name and column prefix of each kind, and the statements here are
 * built from it, so the three kinds share the same code. New clients go through gerarPadrao, which
 * calls the database procedures and returns the new keys. Later changes go through conferir, which
 * writes nothing and returns differences, and then aplicar, which writes one difference at a time.
 * No state is kept between calls; the queries run on the connection the caller passes.
 */
#include "registries/ClientAddresses.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::registries {

// Paired by position with kCamposPrincipal: conferir compares entry i of one with entry i of the
// other. A column added or moved here must be added or moved there, and the fixed counts of 9 in
// conferir must follow.
const std::array<const char*, 9> kCamposEndereco = {"ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO", "CIDADE",
                                                    "ESTADO",   "CEP",    "TELEFONE",    "EMAIL"};

namespace {

// The main address's columns for the nine compared values.
const std::array<const char*, 9> kCamposPrincipal = {"CL_ENDERECO", "CL_NUMERO", "CL_COMPLEMENTO",
                                                     "CL_BAIRRO",   "CL_CIDADE", "CL_EST",
                                                     "CL_CEP",      "CL_TEL1",   "CL_EMAIL_NEW"};

// Joins prefix and field, so "CB" and "CODIGO" give CB_CODIGO. CFCODIGO carries no prefix and is
// therefore written out in the statements.
QString col(const TabelaEnderecoCliente& t, const char* campo)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(t.prefixo), QLatin1String(campo));
}

// A column missing from the map reads as empty text, the same as a null one.
QString textoDe(const QVariantMap& m, const char* coluna)
{
    return m.value(QString::fromLatin1(coluna)).toString();
}

}  // namespace

const std::array<TabelaEnderecoCliente, 3>& tabelasEnderecoCliente()
{
    // The entries must stay in the order of the enum, because tabelaEndereco uses the enum's value
    // as the index: Entrega is 1 and finds CLI_EDENTREGA.
    static const std::array<TabelaEnderecoCliente, 3> t = {{
        {TipoEnderecoCliente::Cobranca, "CLI_EDCOBRANCA", "CB", "Cobrança"},
        {TipoEnderecoCliente::Entrega, "CLI_EDENTREGA", "CG", "Entrega"},
        {TipoEnderecoCliente::Faturamento, "CLI_EDFATURAMENTO", "CF", "Faturamento"},
    }};
    return t;
}

const TabelaEnderecoCliente& tabelaEndereco(TipoEnderecoCliente tipo)
{
    return tabelasEnderecoCliente()[static_cast<int>(tipo)];
}

// Runs the three procedures first and reads the keys back afterwards. The result is indexed by the
// enum's value, not by the order of the calls.
std::array<int, 3> ClientAddresses::gerarPadrao(QSqlDatabase db, int cliente, const QVariantMap& principal)
{
    // The phone of a company is its first phone, of anyone else the residential one.
    const QString telefone = textoDe(principal, "CL_TIPO") == QLatin1String("1")
                                 ? textoDe(principal, "CL_TEL1")
                                 : textoDe(principal, "CL_TELRES1");
    const QString codigo = QStringLiteral("000001");
    struct Chamada {
        TipoEnderecoCliente tipo;
        const char* procedimento;
        QString prefixo;  // parameter names: "CB_" for collection, none for the others
    };
    // Invoicing comes before delivery here, unlike in the enum, so a position in this array must
    // not be used as a kind.
    const Chamada chamadas[] = {{TipoEnderecoCliente::Cobranca, "SP_CLIEDCOBRANCA", QStringLiteral("CB_")},
                                {TipoEnderecoCliente::Faturamento, "SP_CLIFATURAMENTO", QString()},
                                {TipoEnderecoCliente::Entrega, "SP_CLIEDENTREGA", QString()}};
    std::array<int, 3> chaves{};
    for (const Chamada& c : chamadas) {
        db::StoredProcedure sp(QString::fromLatin1(c.procedimento), db.connectionName());
        const QString p = c.prefixo;
        sp.setParam(p + QStringLiteral("CODIGO"), codigo);
        sp.setParam(QStringLiteral("CFCODIGO"), cliente);
        sp.setParam(p + QStringLiteral("APELIDO"), QString());
        const char* origem[] = {"CL_ENDERECO", "CL_NUMERO", "CL_COMPLEMENTO", "CL_BAIRRO",
                                "CL_CIDADE",   "CL_EST",    "CL_CEP"};
        // Parameter names for the columns in origem, matched by position; both arrays and the
        // loop's limit of 7 change together.
        const char* destino[] = {"ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO", "CIDADE", "ESTADO", "CEP"};
        for (int i = 0; i < 7; ++i)
            sp.setParam(p + QLatin1String(destino[i]), textoDe(principal, origem[i]));
        sp.setParam(p + QStringLiteral("TELEFONE"), telefone);
        sp.setParam(p + QStringLiteral("EMAIL"), textoDe(principal, "CL_EMAIL"));
        // CB_CNPJ belongs to the collection procedure alone and INSC to the delivery one; both
        // start out empty.
        if (c.tipo == TipoEnderecoCliente::Cobranca)
            sp.setParam(QStringLiteral("CB_CNPJ"), QString());
        if (c.tipo == TipoEnderecoCliente::Entrega)
            sp.setParam(QStringLiteral("INSC"), QString());
        sp.execute();
    }

    // Each procedure writes its own table only: the three keys are read
    // together once they all ran (one statement, on a server one round trip).
    QStringList maiores;
    // The subselects follow the order of chamadas, so result column i belongs to chamadas[i].
    // Taking max of the key still yields a single value should several rows of the client have the
    // code "000001".
    for (const Chamada& c : chamadas) {
        const TabelaEnderecoCliente& t = tabelaEndereco(c.tipo);
        maiores << QStringLiteral("(select max(%1) from %2 where CFCODIGO = :C and %3 = :K)")
                       .arg(col(t, "REGISTRO"), QLatin1String(t.tabela), col(t, "CODIGO"));
    }
    QSqlQuery q = db::executeStatement(
        db, QStringLiteral("select %1 from RDB$DATABASE").arg(maiores.join(QStringLiteral(", "))),
        valoresMaiusculos({{QStringLiteral("C"), cliente}, {QStringLiteral("K"), codigo}}));
    const bool lida = kv::db::nextRow(q);
    // Puts the keys back by kind: column 1 is invoicing, whose enum value is 2, so it lands in
    // chaves[2]. A kind without a row gives a null max, which becomes 0.
    for (int i = 0; i < 3; ++i)
        chaves[static_cast<int>(chamadas[i].tipo)] = lida ? q.value(i).toInt() : 0;
    return chaves;
}

// Reads the stored client row and hands it to the overload below. An unknown client gives an empty
// list, which looks the same as a client without differences.
QList<DiferencaEndereco> ClientAddresses::conferir(QSqlDatabase db, int cliente)
{
    QSqlQuery qc = db::executeStatement(db, QStringLiteral("select * from CLIENTES where CFCODIGO = :C"),
                                        valoresMaiusculos({{QStringLiteral("C"), cliente}}));
    if (!kv::db::nextRow(qc))
        return {};
    QVariantMap principal;
    for (const char* c : kCamposPrincipal)
        principal.insert(QString::fromLatin1(c), qc.value(QString::fromLatin1(c)));
    // The client row holds the key of its default address under the name of the address table's
    // own key column, such as CB_REGISTRO. The overload needs these links to choose the row to
    // compare.
    for (const TabelaEnderecoCliente& t : tabelasEnderecoCliente())
        principal.insert(col(t, "REGISTRO"), qc.value(col(t, "REGISTRO")));
    return conferir(db, cliente, principal);
}

QList<DiferencaEndereco> ClientAddresses::conferir(QSqlDatabase db, int cliente, const QVariantMap& valores)
{
    QStringList principal;
    for (const char* c : kCamposPrincipal)
        principal << valores.value(QString::fromLatin1(c)).toString();

    QList<DiferencaEndereco> diferencas;
    for (const TabelaEnderecoCliente& t : tabelasEnderecoCliente()) {
        // A missing or null link becomes 0, which stands for no default.
        const int padrao = valores.value(col(t, "REGISTRO")).toInt();
        // The default row when it is the client's, else the last one by code.
        QSqlQuery q = db::executeStatement(
            db,
            QStringLiteral("select * from %1 where CFCODIGO = :C order by case when %2 "
                           "= cast(:P as integer) then 1 else 0 end, %3")
                .arg(QLatin1String(t.tabela), col(t, "REGISTRO"), col(t, "CODIGO")),
            valoresMaiusculos({{QStringLiteral("C"), cliente}, {QStringLiteral("P"), padrao}}));
        DiferencaEndereco d{t.tipo};
        QStringList atual(9);
        // Each row overwrites the one before, so the last row wins, and the sort puts the default
        // row last. With keys 5 (code 000001) and 8 (code 000002), a default of 5 sorts as 8, 5
        // and picks 5; without a default the order is 5, 8 and picks 8. With no rows, linha stays
        // 0 and atual stays nine empty texts.
        while (kv::db::nextRow(q)) {
            d.linha = q.value(col(t, "REGISTRO")).toInt();
            for (int i = 0; i < 9; ++i)
                atual[i] = q.value(col(t, kCamposEndereco[i])).toString();
        }
        for (int i = 0; i < 9; ++i) {
            // Null and empty text compare equal, so a client without a row of this kind gets just
            // the main values that are filled in.
            if (atual[i] != principal[i]) {
                d.colunas << col(t, kCamposEndereco[i]);
                d.valores << principal[i];
            }
        }
        if (!d.colunas.isEmpty())
            diferencas << d;
    }
    return diferencas;
}

// The codes are compared as numbers: a highest code of 000009 gives 000010. Without rows max is
// null, reads as 0, and the result is 000001.
QString ClientAddresses::proximoCodigo(QSqlDatabase db, int cliente, TipoEnderecoCliente tipo)
{
    const TabelaEnderecoCliente& t = tabelaEndereco(tipo);
    QSqlQuery q =
        db::executeStatement(db,
                             QStringLiteral("select max(cast(%1 as integer)) from %2 where CFCODIGO = :C")
                                 .arg(col(t, "CODIGO"), QLatin1String(t.tabela)),
                             valoresMaiusculos({{QStringLiteral("C"), cliente}}));
    return StrZero((kv::db::nextRow(q) ? q.value(0).toLongLong() : 0) + 1, 6);
}

// Expects a difference as conferir builds it: the column names go into the SQL text as they are,
// while the values are bound.
void ClientAddresses::aplicar(QSqlDatabase db, int cliente, const DiferencaEndereco& d)
{
    if (d.colunas.isEmpty())
        return;
    const TabelaEnderecoCliente& t = tabelaEndereco(d.tipo);
    QVariantMap valores;
    // The value of column i is bound as Vi, and both branches below rely on that numbering.
    for (int i = 0; i < d.colunas.size(); ++i)
        valores.insert(QStringLiteral("V%1").arg(i), d.valores.value(i));
    valores.insert(QStringLiteral("C"), cliente);
    QStringList partes;
    if (d.linha != 0) {
        // Columns CB_CIDADE and CB_CEP become "CB_CIDADE = :V0, CB_CEP = :V1". The client is also
        // part of the condition, so a key that belongs to another client changes nothing.
        for (int i = 0; i < d.colunas.size(); ++i)
            partes << QStringLiteral("%1 = :V%2").arg(d.colunas[i]).arg(i);
        valores.insert(QStringLiteral("L"), d.linha);
        db::executeStatement(
            db,
            QStringLiteral("update %1 set %2 where %3 = :L and CFCODIGO = :C")
                .arg(QLatin1String(t.tabela), partes.join(QStringLiteral(", ")), col(t, "REGISTRO")),
            valoresMaiusculos(valores));
        return;
    }
    // Names and placeholders must grow in the same order, since the insert matches them by
    // position. Columns that did not differ are left out of the statement.
    QStringList nomes = d.colunas;
    for (int i = 0; i < d.colunas.size(); ++i)
        partes << QStringLiteral(":V%1").arg(i);
    nomes << QStringLiteral("CFCODIGO") << col(t, "CODIGO");
    partes << QStringLiteral(":C") << QStringLiteral(":K");
    valores.insert(QStringLiteral("K"), proximoCodigo(db, cliente, d.tipo));
    db::executeStatement(
        db,
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(QLatin1String(t.tabela), nomes.join(QLatin1Char(',')), partes.join(QLatin1Char(','))),
        valoresMaiusculos(valores));
}

}  // namespace kv::registries
