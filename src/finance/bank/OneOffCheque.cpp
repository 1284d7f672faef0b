#include "finance/bank/OneOffCheque.h"

#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/ChequeRefusal.h"
#include "reportgen/TfrmGeradorRelatorios.h"

#include <QDateTime>
#include <QSqlQuery>

namespace kv::finance::bank {

QString OneOffCheque::numeroDigitado(const QString& texto)
{
    const QString n = ChequeIssue::numeroNormalizado(texto);
    return n.isEmpty() ? QStringLiteral("000001") : n;
}

OneOffCheque::Resultado OneOffCheque::emitir(const Pedido& p, const QString& conexao)
{
    using Campo = ChequeRefusal::Campo;
    if (p.codigoConta.trimmed().isEmpty())
        throw ChequeRefusal(Campo::Conta, QStringLiteral("Favor informar a conta."));
    if (p.numero.trimmed().isEmpty())
        throw ChequeRefusal(Campo::Numero, QStringLiteral("Favor informar o número do cheque."));
    if (p.localidade.trimmed().isEmpty())
        throw ChequeRefusal(Campo::Localidade, QStringLiteral("Favor informar a localidade."));
    if (p.conta <= 0 || p.layout < 0)
        throw ChequeRefusal(Campo::Conta,
                            QStringLiteral("Não existe Lay-Out cadastrado para esta conta, verifique!!!"));
    if (!p.data.isValid())
        throw ChequeRefusal(Campo::Nenhum, QStringLiteral("Data de Emissão inválida."));
    const QString numero = ChequeIssue::numeroNormalizado(p.numero);
    if (numero.isEmpty())
        throw ChequeRefusal(Campo::Numero, QStringLiteral("Número do Cheque inválido."));
    if (ChequeIssue::chequeEmitido(p.conta, numero))
        throw ChequeIssue::ChequeJaEmitido();

    reportgen::TfrmGeradorRelatorios gerador;
    ui::TCheque& cheque = gerador.Imprime1.Cheque;
    cheque.Cheque = true;
    cheque.PegadoBanco = false;
    cheque.Valor = p.valor;
    cheque.Favorecido = p.favorecido;
    cheque.Data = QDateTime(p.data, QTime(0, 0));
    cheque.LayOut = p.layout;
    gerador.Imprime1.SaidaImpressao =
        p.visualizar ? ui::TSaidaImpressao::siTela : ui::TSaidaImpressao::siImpressora;
    if (!gerador.Executar(p.localidade, QStringLiteral("S"), QStringLiteral("N")))
        throw ChequeRefusal(Campo::Nenhum, gerador.chequeNaoImpresso());
    if (!p.integrado)
        return {};
    Pedido gravar = p;
    gravar.numero = numero;
    return registrar(gravar, conexao);
}

OneOffCheque::Resultado OneOffCheque::registrar(const Pedido& p, const QString& conexao)
{
    const QString numero = ChequeIssue::numeroNormalizado(p.numero);
    if (numero.isEmpty())
        throw ChequeRefusal(ChequeRefusal::Campo::Numero, QStringLiteral("Número do Cheque inválido."));
    Resultado r;
    db::UnitOfWork work(conexao);
    ChequeIssue::reservarNumeros(work, p.conta, numero, numero, QString::number(numero.toInt()));
    r.copia =
        ChequeIssue::gravarCopia(work, conexao, p.conta, numero, p.favorecido, p.data, p.localidade, {});
    QSqlQuery m = executarNaUnidade(
        work,
        QStringLiteral(
            "insert into BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_HISTORICO, MB_DATAEFETIVA, "
            "MB_DATALACTO, MB_VALOR, MB_EFETIVADO, MB_TRANSF) values (gen_id(BANCOMOV, 1), :CONTA, "
            "'C', :HISTORICO, :DATA, :DATA, :VALOR, 'S', null) returning MB_REGISTRO"),
        {{QStringLiteral("CONTA"), p.conta},
         {QStringLiteral("HISTORICO"), p.historico.left(40)},
         {QStringLiteral("DATA"), p.data},
         {QStringLiteral("VALOR"), QVariant::fromValue(p.valor)}});
    if (db::nextRow(m))
        r.movimento = m.value(0).toInt();
    m.finish();
    work.commit();
    return r;
}

}  // namespace kv::finance::bank
