#include "finance/bank/ResourceTransfer.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Statement.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"
#include "finance/receivables/ReceivableTitleLookups.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

using receivables::ReceivableTitleLookups::empresaCadastro;

QString zeros(const QString& codigo, int digitos)
{
    const QString t = codigo.trimmed();
    bool numero = false;
    const qint64 n = t.toLongLong(&numero);
    return numero && n >= 0 ? StrZero(n, digitos) : t;
}

std::optional<ResourceTransfer::Achado> primeiro(const QString& sql, const QVariantMap& valores,
                                                 const QString& codigo)
{
    QSqlQuery q = consultar(sql, valores);
    if (!db::nextRow(q))
        return std::nullopt;
    return ResourceTransfer::Achado{q.value(0).toInt(), codigo, q.value(1).toString().trimmed()};
}

std::optional<ResourceTransfer::Achado> codigoDe(const QString& digitado, bool receita)
{
    const QString codigo = ResourceTransfer::codigoNormalizado(digitado);
    const QString empresa = empresaCadastro(QStringLiteral("EM_RECDESPCOD"), configuracaoGlobal().codigo);
    const QVariantMap v{{QStringLiteral("EMPRESA"), empresa},
                        {QStringLiteral("GRUPO"), codigo.left(3).toInt()},
                        {QStringLiteral("ITEM"), codigo.mid(4, 3).toInt()}};
    return primeiro(receita
                        ? QStringLiteral("select RE_REGISTRO, RE_DESC1 from SP_VW_RECEITAS where CECODEMP = "
                                         ":EMPRESA and RE_COD1 = :GRUPO and RE_COD2 = :ITEM")
                        : QStringLiteral("select DS_REGISTRO, DS_DESC1 from SP_VW_DESPESAS where CECODEMP = "
                                         ":EMPRESA and DS_COD1 = :GRUPO and DS_COD2 = :ITEM"),
                    v, codigo);
}

// A missing line is written as an empty text, not as null.
QVariant obs(const QStringList& linhas, int i)
{
    return QVariant(i < linhas.size() ? linhas.at(i) : QStringLiteral(""));
}

}  // namespace

std::optional<ResourceTransfer::Achado> ResourceTransfer::conta(const QString& codigo)
{
    bool numero = false;
    const int c = codigo.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    if (c == 0)
        return Achado{0, QStringLiteral("0"), QStringLiteral("0 - Carteira")};
    QSqlQuery q =
        consultar(QStringLiteral("select C.CT_REGISTRO, C.CT_AGENCIA, C.CT_AGENCIADIG, C.CT_CONTA, "
                                 "C.CT_DIG, B.BC_DESCRICAO, C.CT_APELIDO_AGENCIA from CONTAS C "
                                 "left join BANCOS B on B.BC_CODIGO = C.BC_CODIGO where C.CT_CODIGO = :C"),
                  {{QStringLiteral("C"), c}});
    if (!db::nextRow(q))
        return std::nullopt;
    const auto t = [&q](int i) { return q.value(i).toString().trimmed(); };
    return Achado{q.value(0).toInt(), codigo.trimmed(),
                  QStringLiteral("Agencia : ") + t(1) + QLatin1Char('-') + t(2) + Space(4) +
                      QLatin1Char('\n') + QStringLiteral("Conta   : ") + t(3) + QLatin1Char('-') + t(4) +
                      QLatin1Char('\n') + t(5) + QLatin1Char('\n') + t(6)};
}

std::optional<ResourceTransfer::Achado> ResourceTransfer::tipo(const QString& codigo)
{
    const QString c = zeros(codigo, 4);
    if (c.isEmpty())
        return std::nullopt;
    return primeiro(
        QStringLiteral("select first 1 TP_REGISTRO, TP_DESCRICAO from TIPOS where TP_CODIGO = :C and "
                       "CECODEMP = :EMPRESA order by TP_REGISTRO"),
        {{QStringLiteral("C"), c}, {QStringLiteral("EMPRESA"), configuracaoGlobal().codigo}}, c);
}

std::optional<ResourceTransfer::Achado> ResourceTransfer::filial(const QString& codigo)
{
    const QString c = zeros(codigo, 4);
    if (c.isEmpty())
        return std::nullopt;
    return primeiro(QStringLiteral("select 0, EM_RAZAO from EMPRESAS where CECODEMP = :C"),
                    {{QStringLiteral("C"), c}}, c);
}

QString ResourceTransfer::codigoNormalizado(const QString& digitado)
{
    const int ponto = digitado.indexOf(QLatin1Char('.'));
    const QString grupo = ponto >= 0 ? digitado.left(ponto) : digitado.left(3);
    const QString item = ponto >= 0 ? digitado.mid(ponto + 1) : digitado.mid(3);
    const auto parte = [](const QString& t) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        return StrZero(ok && n >= 0 ? n : 0, 3);
    };
    return parte(grupo) + QLatin1Char('.') + parte(item);
}

std::optional<ResourceTransfer::Achado> ResourceTransfer::receita(const QString& codigo)
{
    return codigoDe(codigo, true);
}

std::optional<ResourceTransfer::Achado> ResourceTransfer::despesa(const QString& codigo)
{
    return codigoDe(codigo, false);
}

std::optional<ResourceTransfer::Achado> ResourceTransfer::cliente(const QString& codigo)
{
    const QString c = zeros(codigo, 5);
    if (c.isEmpty())
        return std::nullopt;
    return primeiro(QStringLiteral("select CFCODIGO, CL_FANTASIA from CLIENTES where CECODEMP = :EMPRESA and "
                                   "CL_REDUZIDO = :C"),
                    {{QStringLiteral("C"), c},
                     {QStringLiteral("EMPRESA"),
                      empresaCadastro(QStringLiteral("EM_CLIENTECOD"), configuracaoGlobal().codigo)}},
                    c);
}

std::optional<ResourceTransfer::Achado> ResourceTransfer::fornecedor(const QString& codigo)
{
    const QString c = zeros(codigo, 5);
    if (c.isEmpty())
        return std::nullopt;
    return primeiro(
        QStringLiteral("select CFCODIGO, FO_FANTASIA from FORNECEDORES where CECODEMP = :EMPRESA and "
                       "FO_REDUZIDO = :C"),
        {{QStringLiteral("C"), c},
         {QStringLiteral("EMPRESA"),
          empresaCadastro(QStringLiteral("EM_FORNECEDORCOD"), configuracaoGlobal().codigo)}},
        c);
}

ResourceTransfer::Resultado ResourceTransfer::processar(const Transferencia& t)
{
    using Campo = Recusa::Campo;
    if (!t.data.isValid())
        throw Recusa(Campo::Data, QStringLiteral("Data inválida"));
    if (t.valor.sign() <= 0)
        throw Recusa(Campo::Valor, QStringLiteral("Valor inválido"));
    if (t.filialOrigem.trimmed().isEmpty())
        throw Recusa(Campo::FilialOrigem, QStringLiteral("Filial de origem inválida"));
    if (t.receitaCodigo.trimmed().isEmpty())
        throw Recusa(Campo::Receita, QStringLiteral("Receita inválida"));
    if (t.cliente == 0)
        throw Recusa(Campo::Cliente, QStringLiteral("Cliente inválido"));
    if (t.filialDestino.trimmed().isEmpty())
        throw Recusa(Campo::FilialDestino, QStringLiteral("Filial de destino inválida"));
    if (t.despesaCodigo.trimmed().isEmpty())
        throw Recusa(Campo::Despesa, QStringLiteral("Despesa inválida"));
    if (t.fornecedor == 0)
        throw Recusa(Campo::Fornecedor, QStringLiteral("Fornecedor inválido"));
    // Money moves only between branches the user may work in.
    const QString origem = zeros(t.filialOrigem, 4);
    const QString destino = zeros(t.filialDestino, 4);
    const QString semDireito = QStringLiteral("Este Usuário não tem direito de acessar esta empresa!");
    if (!empresaDoUsuario(origem))
        throw Recusa(Campo::FilialOrigem, semDireito);
    if (!empresaDoUsuario(destino))
        throw Recusa(Campo::FilialDestino, semDireito);

    Resultado r;
    {
        db::StoredProcedure g(QStringLiteral("SP_GENERATOR_FORTITULOS"));
        g.execute();
        r.pagar = int(g.output(QStringLiteral("REGISTRO")).asInteger());
        db::StoredProcedure c(QStringLiteral("SP_GENERATOR_CLITITULOS"));
        c.execute();
        r.receber = int(c.output(QStringLiteral("REGISTRO")).asInteger());
    }
    const QVariant conta = t.conta;
    const QVariant tipo = t.tipo > 0 ? QVariant(t.tipo) : QVariant();
    const QDateTime dia(t.data, QTime(0, 0));
    const QVariant valor = QVariant::fromValue(t.valor);
    const auto seis = [](const QString& codigo) { return QString(codigo).remove(QLatin1Char('.')); };

    db::UnitOfWork work;
    const auto inserir = [&work](const QString& frase, const QString& sql, const QVariantMap& v) {
        try {
            executarNaUnidade(work, sql, v);
        } catch (const db::DatabaseError& e) {
            throw db::DatabaseError(frase + QLatin1Char('\n') + e.message(), e.sql());
        }
    };
    const QString colunasTitulo =
        QStringLiteral("TI_REGISTRO, CECODEMP, CFCODIGO, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_DTABAIXA, "
                       "TI_DUPLICATA, TI_PARCELA, "
                       "TI_PARCELATOTAL, TP_REGISTRO, CT_REGISTRO, TI_VLRBAIXADO, TI_VLRTOTAL, TI_VLRTITULO, "
                       "TI_OBSERVACAO1, "
                       "TI_OBSERVACAO2, TI_OBSERVACAO3, TI_OBSERVACAO4, TI_PENDENTE, TI_BAIXADO");
    const QString valoresTitulo = QStringLiteral(":TITULO, :EMPRESA, :PARTE, :DATA, :DATA, :DATA, "
                                                 ":DOCUMENTO, 1, 1, :TIPO, :CONTA, :VALOR, :VALOR, :VALOR, "
                                                 ":OBS1, :OBS2, :OBS3, :OBS4, 'N', 'S'");
    const auto titulo = [&](int chave, const QString& empresa, int parte, const QStringList& o) {
        return QVariantMap{{QStringLiteral("TITULO"), chave},          {QStringLiteral("EMPRESA"), empresa},
                           {QStringLiteral("PARTE"), parte},           {QStringLiteral("DATA"), dia},
                           {QStringLiteral("DOCUMENTO"), t.documento}, {QStringLiteral("TIPO"), tipo},
                           {QStringLiteral("CONTA"), conta},           {QStringLiteral("VALOR"), valor},
                           {QStringLiteral("OBS1"), obs(o, 0)},        {QStringLiteral("OBS2"), obs(o, 1)},
                           {QStringLiteral("OBS3"), obs(o, 2)},        {QStringLiteral("OBS4"), obs(o, 3)}};
    };
    inserir(
        QStringLiteral("Ocorreu um erro enquanto foi processado a inclusão do cabeçalho de contas a pagar."),
        QStringLiteral("insert into FORTITULOS (%1, TI_GERADOAUTO) values (%2, 'N')")
            .arg(colunasTitulo, valoresTitulo),
        titulo(r.pagar, destino, t.fornecedor, t.observacaoDestino));
    inserir(QStringLiteral("Ocorreu um erro enquanto foi processado a inclusão do item de contas a pagar."),
            QStringLiteral(
                "insert into FORTITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL, IT_RECEITA, "
                "DS_REGISTRO) values (:TITULO, 1, :DESCRICAO, :VALOR, :CODIGO, :CHAVE)"),
            {{QStringLiteral("TITULO"), r.pagar},
             {QStringLiteral("DESCRICAO"), t.despesaDescricao},
             {QStringLiteral("VALOR"), valor},
             {QStringLiteral("CODIGO"), seis(t.despesaCodigo)},
             {QStringLiteral("CHAVE"), t.despesa}});
    inserir(QStringLiteral(
                "Ocorreu um erro enquanto foi processado a inclusão do cabeçalho de contas a receber."),
            QStringLiteral("insert into CLITITULOS (%1) values (%2)").arg(colunasTitulo, valoresTitulo),
            titulo(r.receber, origem, t.cliente, t.observacaoOrigem));
    inserir(QStringLiteral("Ocorreu um erro enquanto foi processado a inclusão do item de contas a receber."),
            QStringLiteral(
                "insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL, IT_RECEITA, "
                "RE_REGISTRO) values (:TITULO, 1, :DESCRICAO, :VALOR, :CODIGO, :CHAVE)"),
            {{QStringLiteral("TITULO"), r.receber},
             {QStringLiteral("DESCRICAO"), t.receitaDescricao},
             {QStringLiteral("VALOR"), valor},
             {QStringLiteral("CODIGO"), seis(t.receitaCodigo)},
             {QStringLiteral("CHAVE"), t.receita}});
    work.commit();
    return r;
}

}  // namespace kv::finance::bank
