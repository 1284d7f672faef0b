/*
 * Lists cheque copies by filter, shows the titles behind one of them and deletes a copy. localizar
 * gives the key that titulos and excluir take. The two listings just read; excluir checks and
 * writes inside a single transaction, so a refusal leaves the data as it was.
 */
#include "finance/bank/ChequeCopyList.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/ChequeRefusal.h"
#include "ui/NumberMask.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>

namespace kv::finance::bank {

// numeroNormalizado answers with an empty text for what it does not accept as a cheque number. The
// typed text is then searched as it stands, so copies with a non-numeric number can still be
// found.
QString ChequeCopyList::numero(const QString& digitado)
{
    const QString n = ChequeIssue::numeroNormalizado(digitado);
    return n.isEmpty() ? digitado.trimmed() : n;
}

QList<ChequeCopyList::Linha> ChequeCopyList::localizar(const Filtro& f)
{
    if (!f.inicio.isValid() || !f.fim.isValid())
        throw ChequeRefusal(ChequeRefusal::Campo::DataInicial,
                            QStringLiteral("Informe o Intervaldo de Data!"));
    QVariantMap valores{{QStringLiteral("INICIO"), f.inicio}, {QStringLiteral("FIM"), f.fim}};
    QStringList condicoes{QStringLiteral("C.CC_DATA >= :INICIO"), QStringLiteral("C.CC_DATA <= :FIM")};
    // `valores` is passed along so that the condition and its bound values stay together. The
    // company tested is that of the account, and an empty condition means no restriction is added.
    const QString empresas = condicaoEmpresasDoUsuario(QStringLiteral("T.CECODEMP"), valores);
    if (!empresas.isEmpty())
        condicoes << empresas;
    // "Inicial" switches the number filter on; a "Final" typed alone has no effect. Both bounds go
    // through numero, so a typed 15 is compared as "000015", the form the copies are stored in.
    if (!f.inicial.trimmed().isEmpty()) {
        condicoes << QStringLiteral("C.CC_NUMCHEQUE >= :INICIAL and C.CC_NUMCHEQUE <= :FINAL");
        valores.insert(QStringLiteral("INICIAL"), numero(f.inicial));
        valores.insert(QStringLiteral("FINAL"), numero(f.final));
    }
    QSqlQuery q =
        consultar(QStringLiteral(
                      "select C.CC_REGISTRO, C.CC_NUMCHEQUE, C.CC_PORTADOR, C.CC_DATA, T.CT_CONTA, T.CT_DIG, "
                      "T.CT_AGENCIA, C.CT_REGISTRO, B.BC_DESCRICAO from COPIACHEQUE C "
                      "left join CONTAS T on T.CT_REGISTRO = C.CT_REGISTRO "
                      "left join BANCOS B on B.BC_CODIGO = T.BC_CODIGO where %1 "
                      "order by C.CC_DATA, C.CC_NUMCHEQUE, C.CC_REGISTRO")
                      .arg(condicoes.join(QStringLiteral(" and "))),
                  valores);
    QList<Linha> linhas;
    while (db::nextRow(q)) {
        Linha l;
        l.registro = q.value(0).toInt();
        l.numero = q.value(1).toString().trimmed();
        l.portador = q.value(2).toString().trimmed();
        l.data = q.value(3).toDate();
        // The dash is added in any case, so a copy whose account is not found shows "-".
        l.conta = q.value(4).toString().trimmed() + QLatin1Char('-') + q.value(5).toString().trimmed();
        l.agencia = q.value(6).toString().trimmed();
        l.contaRegistro = q.value(7).toInt();
        l.banco = q.value(8).toString().trimmed();
        linhas << l;
    }
    return linhas;
}

// The view gives most of the columns, and FORTITULOS is joined for the remark and the account.
// That account is the title's own, which need not be the one the cheque was drawn on. The keys are
// matched with "in", so a title entered twice in the copy is not doubled by it.
QList<ChequeCopyList::Titulo> ChequeCopyList::titulos(int copia)
{
    QSqlQuery q = consultar(
        QStringLiteral(
            "select V.TI_REGISTRO, V.FO_FANTASIA, V.TI_DUPLICATA, V.TI_DTAEMISSAO, V.TI_DTAVENCIMENTO, "
            "V.TI_DTABAIXA, V.TI_VLRTITULO, V.TP_CODIGO, V.TI_CHEQUE, C.CT_CODIGO, T.TI_OBSERVACAO1, "
            "V.TI_BAIXADO from VW_TITULOSFORNECEDORES V join FORTITULOS T on T.TI_REGISTRO = V.TI_REGISTRO "
            "left join CONTAS C on C.CT_REGISTRO = T.CT_REGISTRO where V.TI_REGISTRO in "
            "(select I.TI_REGISTRO from COPIACHEQUEITENS I where I.CC_REGISTRO = :COPIA) "
            "order by V.TI_REGISTRO"),
        {{QStringLiteral("COPIA"), copia}});
    QList<Titulo> lista;
    while (db::nextRow(q)) {
        Titulo t;
        t.registro = q.value(0).toInt();
        t.fantasia = q.value(1).toString().trimmed();
        t.documento = q.value(2).toString().trimmed();
        t.emissao = q.value(3).toDate();
        t.vencimento = q.value(4).toDate();
        t.pagamento = q.value(5).toDate();
        t.valor = valorDeTitulo(q.value(6));
        t.valorFinal = PadL(ui::formatNumber(t.valor, QStringLiteral("###,##0.00")), 12);
        t.tipo = q.value(7).toString().trimmed();
        t.cheque = q.value(8).toString().trimmed();
        t.conta = q.value(9).isNull() ? QString() : q.value(9).toString().trimmed();
        t.observacao = q.value(10).toString().trimmed();
        // Whatever is not "N" counts as settled here, null and blank included.
        t.baixado = q.value(11).toString().trimmed() != QLatin1String("N");
        lista << t;
    }
    return lista;
}

// An empty list gives a total of zero, not an empty label.
QString ChequeCopyList::rotuloValor(const QList<Titulo>& titulos)
{
    Decimal total;
    for (const Titulo& t : titulos)
        total += t.valor;
    return QStringLiteral("Valor: ") + ui::formatNumber(total, QStringLiteral("###,###,###,##0.00"));
}

// The check comes before the first write, and the exception leaves before the commit. The lock
// lasts until the transaction ends, so it covers the updates as well.
void ChequeCopyList::excluir(int copia)
{
    db::UnitOfWork work;
    const QVariantMap chave{{QStringLiteral("COPIA"), copia}};
    // The titles are read under a lock, so none is settled between the check
    // and the delete.
    QSqlQuery baixados = executarNaUnidade(
        work,
        QStringLiteral("select T.TI_BAIXADO from FORTITULOS T where T.TI_REGISTRO in (select I.TI_REGISTRO "
                       "from COPIACHEQUEITENS I where I.CC_REGISTRO = :COPIA) with lock"),
        chave);
    while (db::nextRow(baixados))
        if (baixados.value(0).toString().trimmed() == QLatin1String("S"))
            throw ChequeRefusal(ChequeRefusal::Campo::Nenhum,
                                QStringLiteral("Não é possível excluir esta cópia de cheque pois existem\r"
                                               "títulos baixados com este cheque."));
    baixados.finish();
    // This has to run before the rows below are deleted, because they are what tells which titles
    // belong to the copy. With the number gone, ChequeEmission can select an open title for a new
    // cheque.
    executarNaUnidade(work,
                      QStringLiteral("update FORTITULOS set TI_CHEQUE = null where TI_REGISTRO in (select "
                                     "I.TI_REGISTRO from COPIACHEQUEITENS I where I.CC_REGISTRO = :COPIA)"),
                      chave);
    // The title rows go before the copy they refer to.
    executarNaUnidade(work, QStringLiteral("delete from COPIACHEQUEITENS where CC_REGISTRO = :COPIA"), chave);
    executarNaUnidade(work, QStringLiteral("delete from COPIACHEQUE where CC_REGISTRO = :COPIA"), chave);
    work.commit();
}

}  // namespace kv::finance::bank
