#include "finance/bank/BankMovementEntry.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Statement.h"
#include "common/Formatting.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankMovements.h"
#include "finance/bank/BankSql.h"
#include "finance/receivables/ReceivableTitleLookups.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

using Campo = MovementRefusal::Campo;

QString codigoDoRegistro(const QString& tabela, const QString& prefixo, int chave)
{
    QSqlQuery q = consultar(QStringLiteral("select %2_COD1, %2_COD2 from %1 where %2_REGISTRO = :CHAVE")
                                .arg(tabela, prefixo),
                            {{QStringLiteral("CHAVE"), chave}});
    if (!db::nextRow(q))
        return QStringLiteral("000.000");
    return StrZero(q.value(0).toInt(), 3) + QLatin1Char('.') + StrZero(q.value(1).toInt(), 3);
}

struct Conta {
    int registro = 0;
    QString empresa;
};

std::optional<Conta> contaDoCodigo(const QString& codigo)
{
    bool numero = false;
    const int n = codigo.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    QSqlQuery q = consultar(QStringLiteral("select CT_REGISTRO, CECODEMP from CONTAS where CT_CODIGO = :CODIGO"),
                            {{QStringLiteral("CODIGO"), n}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Conta{q.value(0).toInt(), q.value(1).toString()};
}

int vizinho(int registro, bool acima)
{
    QVariantMap v{{QStringLiteral("REGISTRO"), registro}};
    const QString empresas = condicaoEmpresasDoUsuario(QStringLiteral("C.CECODEMP"), v);
    QSqlQuery q = consultar(
        QStringLiteral("select %1(M.MB_REGISTRO) from BANCOMOV M join CONTAS C on C.CT_REGISTRO = M.CT_REGISTRO "
                       "where M.MB_REGISTRO %2 :REGISTRO%3")
            .arg(acima ? QStringLiteral("min") : QStringLiteral("max"),
                 acima ? QStringLiteral(">") : QStringLiteral("<"),
                 empresas.isEmpty() ? QString() : QStringLiteral(" and ") + empresas),
        v);
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

}  // namespace

std::optional<BankMovementEntry::Carregado> BankMovementEntry::carregar(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    QSqlQuery q = consultar(
        QStringLiteral("select MB_REGISTRO, CT_REGISTRO, CT_CODIGO, CT_CECODEMP, MB_TIPO, MB_DATALACTO, "
                       "MB_DATAEFETIVA, MB_VALOR, MB_DOCUMENTO, MB_HISTORICO, MB_EFETIVADO, MB_ORIGEM, "
                       "RE_REGISTRO, DS_REGISTRO, TP_REGISTRO from VW_BANCOMOV where MB_REGISTRO = :REGISTRO"),
        {{QStringLiteral("REGISTRO"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    Carregado c;
    c.registro = q.value(0).toInt();
    c.conta = q.value(1).toInt();
    c.contaCodigo = q.value(2).isNull() ? QString() : q.value(2).toString();
    c.empresaConta = q.value(3).toString();
    c.credito = q.value(4).toString() != QLatin1String("C");
    c.lancamento = q.value(5).toDate();
    c.efetiva = q.value(6).toDate();
    c.valor = decimalLido(q.value(7));
    c.documento = q.value(8).toString();
    c.historico = q.value(9).toString();
    c.efetivado = q.value(10).toString();
    c.origem = q.value(11).toString();
    c.receita = q.value(12).toInt();
    c.despesa = q.value(13).toInt();
    c.tipoTitulo = q.value(14).toInt();
    // The expense wins when both keys are set.
    if (c.despesa > 0)
        c.codigo = codigoDoRegistro(QStringLiteral("DESPESAS"), QStringLiteral("DS"), c.despesa);
    else if (c.receita > 0)
        c.codigo = codigoDoRegistro(QStringLiteral("RECEITAS"), QStringLiteral("RE"), c.receita);
    else
        c.codigo = QStringLiteral("000.000");
    return c;
}

int BankMovementEntry::anterior(int registro)
{
    return vizinho(registro, false);
}

int BankMovementEntry::proximo(int registro)
{
    return vizinho(registro, true);
}

QString BankMovementEntry::codigoNormalizado(const QString& digitado)
{
    // The masked text is "ggg.iii"; a typed "1.2" splits on its point.
    const auto parte = [](const QString& t) {
        const QString p = t.trimmed();
        return StrZero(p.isEmpty() ? 0 : p.toInt(), 3);
    };
    const int ponto = digitado.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return parte(digitado.mid(0, 3)) + QLatin1Char('.') + parte(digitado.mid(3, 3));
    return parte(digitado.left(ponto)) + QLatin1Char('.') + parte(digitado.mid(ponto + 1, 3));
}

std::optional<BankMovementEntry::Codigo> BankMovementEntry::codigo(const QString& digitado, bool credito,
                                                                   const QString& empresaConta)
{
    const QString codigo = codigoNormalizado(digitado);
    const QString empresa = receivables::ReceivableTitleLookups::empresaCadastro(
        QStringLiteral("EM_RECDESPCOD"), empresaConta.isEmpty() ? configuracaoGlobal().codigo : empresaConta);
    const QVariantMap v{{QStringLiteral("EMPRESA"), empresa},
                        {QStringLiteral("CODIGO"), QString(codigo).remove(QLatin1Char('.'))}};
    QSqlQuery q = consultar(
        credito ? QStringLiteral("select RE_REGISTRO, RE_DESC1 from SP_VW_RECEITAS where RECEITA = :CODIGO and "
                                 "CECODEMP = :EMPRESA order by RE_REGISTRO")
                : QStringLiteral("select DS_REGISTRO, DS_DESC1 from SP_VW_DESPESAS where RECEITA = :CODIGO and "
                                 "CECODEMP = :EMPRESA order by DS_REGISTRO"),
        v);
    if (!db::nextRow(q))
        return std::nullopt;
    return Codigo{q.value(0).toInt(), codigo, q.value(1).toString().trimmed()};
}

bool BankMovementEntry::contaPermitida(const QString& contaCodigo)
{
    const auto conta = contaDoCodigo(contaCodigo);
    return !conta || empresaDoUsuario(conta->empresa);
}

int BankMovementEntry::gravar(const Lancamento& l)
{
    const QString codigoConta = l.contaCodigo.trimmed();
    std::optional<Conta> conta;
    if (!codigoConta.isEmpty()) {
        conta = contaDoCodigo(codigoConta);
        if (!conta)
            throw MovementRefusal(Campo::Conta, QStringLiteral("Conta inexistente!!!"));
        if (!empresaDoUsuario(conta->empresa))
            throw MovementRefusal(Campo::Conta,
                                  QString::fromUtf8("Este Usuário não tem direito de acessar esta Conta [") +
                                      codigoConta + QStringLiteral("]!"));
    }
    if (!l.lancamento.isValid())
        throw MovementRefusal(Campo::Lancamento, QString::fromUtf8("Data Inválida."));
    // Only a clearing date is held against the closed months.
    if (l.efetiva.isValid() && mesFechado(l.efetiva))
        throw MovementRefusal(Campo::Efetiva, mensagemMesFechado());
    if (!conta)
        throw MovementRefusal(Campo::Conta, QString::fromUtf8("Conta não Preenchida."));
    if (!l.valor)
        throw MovementRefusal(Campo::Valor, QString::fromUtf8("O Valor do lançamento deve ser informado!!!"));
    if (l.efetiva.isValid() && l.efetiva < l.lancamento)
        throw MovementRefusal(Campo::Efetiva,
                              QString::fromUtf8("A data de compensação deve ser maior ou igual a de lançamento!!!"));

    BankMovement m;
    m.conta = conta->registro;
    m.tipo = l.credito ? QStringLiteral("D") : QStringLiteral("C");
    m.dataLancamento = l.lancamento;
    m.dataEfetiva = l.efetiva;
    m.valor = l.valor->abs();
    m.documento = l.documento;
    m.historico = l.historico;
    m.receita = l.credito ? l.receita : 0;
    m.despesa = l.credito ? 0 : l.despesa;
    m.tipoTitulo = l.tipoTitulo;
    // A transfer's movement edited here becomes a manual one.
    m.origem = l.origem == QLatin1String("B") ? QStringLiteral("B") : QStringLiteral("L");

    int gravado = 0;
    lancarNaUnidade(QString::fromLatin1(db::kMainConnection), [&](db::UnitOfWork& work) {
        if (l.modo == 2 && l.registro > 0) {
            QSqlQuery atual = executarNaUnidade(
                work, QStringLiteral("select MB_EFETIVADO, MB_ORIGEM from BANCOMOV where MB_REGISTRO = :REGISTRO"),
                {{QStringLiteral("REGISTRO"), l.registro}});
            if (!db::nextRow(atual))
                throw MovementRefusal(Campo::Nenhum, QString::fromUtf8("Documento não Encontrado"));
            if (atual.value(0).toString() == QLatin1String("S"))
                throw MovementRefusal(Campo::Nenhum, QString::fromUtf8("Documento já Baixado"));
            m.registro = l.registro;
            BankMovements().alterar(m);
            // The procedure keeps the codes, type, document and history it
            // is given blank; an edit writes what the window holds.
            executarNaUnidade(work,
                              QStringLiteral("update BANCOMOV set RE_REGISTRO = :RECEITA, DS_REGISTRO = :DESPESA, "
                                             "TP_REGISTRO = :TIPOTITULO, MB_DOCUMENTO = :DOCUMENTO, MB_HISTORICO = "
                                             ":HISTORICO where MB_REGISTRO = :REGISTRO"),
                              {{QStringLiteral("RECEITA"), m.receita > 0 ? QVariant(m.receita) : QVariant(QMetaType(QMetaType::Int))},
                               {QStringLiteral("DESPESA"), m.despesa > 0 ? QVariant(m.despesa) : QVariant(QMetaType(QMetaType::Int))},
                               {QStringLiteral("TIPOTITULO"),
                                m.tipoTitulo > 0 ? QVariant(m.tipoTitulo) : QVariant(QMetaType(QMetaType::Int))},
                               {QStringLiteral("DOCUMENTO"), m.documento.left(12)},
                               {QStringLiteral("HISTORICO"), m.historico.left(40)},
                               {QStringLiteral("REGISTRO"), m.registro}});
            gravado = l.registro;
            return;
        }
        QSqlQuery chave = executarNaUnidade(work, QStringLiteral("select REGISTRO from SP_BANCOMOV"));
        db::nextRow(chave);
        m.registro = chave.value(0).toInt();
        gravado = BankMovements().incluir(m);
    });
    return gravado;
}

bool BankMovementEntry::temTituloVinculado(int registro)
{
    if (registro <= 0)
        return false;
    QSqlQuery q = consultar(
        QStringLiteral("select 1 from RDB$DATABASE where exists (select 1 from FORTITULOS where MB_REGISTRO = "
                       ":REGISTRO) or exists (select 1 from CLITITULOS where MB_REGISTRO = :REGISTRO)"),
        {{QStringLiteral("REGISTRO"), registro}});
    return db::nextRow(q);
}

int BankMovementEntry::tituloPagarVinculado(int registro)
{
    QSqlQuery q = consultar(QStringLiteral("select first 1 TI_REGISTRO from FORTITULOS where MB_REGISTRO = "
                                           ":REGISTRO order by TI_REGISTRO"),
                            {{QStringLiteral("REGISTRO"), registro}});
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

QString BankMovementEntry::avisoExclusao(const QString& origem)
{
    if (origem == QLatin1String("B"))
        return QString::fromUtf8("Documento gerado de um título, mas, não possue Vínculo com o Financeiro.");
    if (origem == QLatin1String("L"))
        return QString::fromUtf8("Documento Avulso, não possue Vínculo com o Financeiro.");
    if (origem == QLatin1String("T"))
        return QString::fromUtf8("Documento gerado por uma Transferência, não possue Vínculo com o Financeiro.");
    return {};
}

void BankMovementEntry::excluir(int registro)
{
    lancarNaUnidade(QString::fromLatin1(db::kMainConnection), [&](db::UnitOfWork& work) {
        const QVariantMap v{{QStringLiteral("REGISTRO"), registro}};
        QSqlQuery q = executarNaUnidade(
            work,
            QStringLiteral("select M.MB_EFETIVADO, (select count(*) from FORTITULOS F where F.MB_REGISTRO = "
                           "M.MB_REGISTRO) + (select count(*) from CLITITULOS C where C.MB_REGISTRO = "
                           "M.MB_REGISTRO) from BANCOMOV M where M.MB_REGISTRO = :REGISTRO with lock"),
            v);
        if (!db::nextRow(q))
            throw MovementRefusal(Campo::Nenhum, QString::fromUtf8("Documento não Encontrado"));
        if (q.value(1).toInt() > 0)
            throw MovementRefusal(Campo::Nenhum, QString::fromUtf8("Documento Vinculado ao Titulo não é possível "
                                                                   "Excluir Nesta Tela"));
        if (q.value(0).toString() == QLatin1String("S"))
            throw MovementRefusal(Campo::Nenhum, QString::fromUtf8("Documento já Baixado"));
        q.finish();
        executarNaUnidade(work, QStringLiteral("delete from BANCOMOV where MB_REGISTRO = :REGISTRO"), v);
    });
}

int BankMovementEntry::cancelarBaixa(int registro, const QString& historico)
{
    int titulo = 0;
    lancarNaUnidade(QString::fromLatin1(db::kMainConnection), [&](db::UnitOfWork& work) {
        const QVariantMap v{{QStringLiteral("REGISTRO"), registro}};
        QSqlQuery t = executarNaUnidade(work,
                                        QStringLiteral("select first 1 TI_REGISTRO from FORTITULOS where "
                                                       "MB_REGISTRO = :REGISTRO order by TI_REGISTRO"),
                                        v);
        titulo = db::nextRow(t) ? t.value(0).toInt() : 0;
        t.finish();
        executarNaUnidade(work,
                          QStringLiteral("update BANCOMOV set MB_EFETIVADO = 'N', MB_DATAEFETIVA = null, "
                                         "MB_HISTORICO = :HISTORICO where MB_REGISTRO = :REGISTRO"),
                          {{QStringLiteral("REGISTRO"), registro}, {QStringLiteral("HISTORICO"), historico}});
        // The title's lines and split rows go with it (its delete trigger).
        if (titulo > 0)
            executarNaUnidade(work, QStringLiteral("delete from FORTITULOS where TI_REGISTRO = :TITULO"),
                              {{QStringLiteral("TITULO"), titulo}});
    });
    return titulo;
}

}  // namespace kv::finance::bank
