#include "finance/collection/BaixaAutomaticaTitulos.h"

#include "common/BankReturnTitleSearch.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/MonthClosingChecks.h"
#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/collection/RetornoArquivo.h"
#include "platform/MessageService.h"
#include "users/LoggedUser.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace kv::finance_collection {

namespace {

QString numeroCurto(const QString& texto)
{
    const QString t = texto.left(25).trimmed();
    return t.isEmpty() || t.size() >= 6 ? t : t.rightJustified(6, QLatin1Char('0'));
}

QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
}

// The notice handed to the settlement: the title's own when it is the
// number the bank returned.
QString aviso(const QString& doTitulo, const QString& doBanco)
{
    const QString t = doTitulo.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return doBanco;
    bool a = false, b = false;
    const qint64 x = t.toLongLong(&a), y = doBanco.trimmed().toLongLong(&b);
    if ((a && b && x == y) || t == doBanco.trimmed())
        return t;
    return doBanco;
}

}  // namespace

std::pair<int, QString> BaixaAutomaticaTitulos::TipoPorCodigo(const QString& codigo)
{
    db::DataSet q(QStringLiteral("select TP_REGISTRO, TP_DESCRICAO from TIPOS where TP_CODIGO = :Codigo "
                                 "order by TP_REGISTRO"));
    q.setParam(QStringLiteral("Codigo"), codigo);
    q.open();
    if (q.isEmpty())
        return {0, QString()};
    return {int(q.field(0).asInteger()), q.field(1).asString()};
}

QString BaixaAutomaticaTitulos::NumeroDocumento(const TituloRetorno& r)
{
    const QString n = numeroCurto(r.NumeroDocumento);
    return n.isEmpty() ? numeroCurto(r.SeuNumero) : n;
}

Decimal BaixaAutomaticaTitulos::ValorBaixado(const TituloRetorno& r)
{
    return r.ValorDocumento + r.ValorMulta + r.ValorMoraJuros + r.ValorIOF - r.ValorDesconto;
}

QString BaixaAutomaticaTitulos::TextoOcorrencia(int codigo, const QString& motivo, bool& rejeitado)
{
    static const QHash<int, QString> textos = {
        {2, QStringLiteral("02.Entrada Confirmada")},
        {3, QStringLiteral("03.Rejeitado / ")},
        {9, QStringLiteral("09.Baixado Automat. via Arquivo ")},
        {10, QStringLiteral("10.Baixado conforme instruções da Agência")},
        {11, QStringLiteral("11.Em Ser - Arquivo de Títulos pendentes ")},
        {12, QStringLiteral("12.Abatimento Concedido ")},
        {13, QStringLiteral("13.Abatimento Cancelado ")},
        {14, QStringLiteral("14.Vencimento Alterado ")},
        {15, QStringLiteral("15.Liquidação em Cartório ")},
        {16, QStringLiteral("16.Título Pago em Cheque – Vinculado")},
        {17, QStringLiteral("17.Liquidação após baixa ou Título não registrado ")},
        {18, QStringLiteral("18.Acerto de Depositária ")},
        {19, QStringLiteral("19.Confirmação Receb. Inst. de Protesto ")},
        {20, QStringLiteral("20.Confirmação Recebimento Instrução Sustação de Protesto")},
        {21, QStringLiteral("21.Acerto do Controle do Participante ")},
        {22, QStringLiteral("22.Título Com Pagamento Cancelado ")},
        {23, QStringLiteral("23.Entrada do Título em Cartório ")},
        {24, QStringLiteral("24.Entrada rejeitada por CEP Irregular ")},
        {27, QStringLiteral("27.Baixa Rejeitada ")},
        {28, QStringLiteral("28.Débito de tarifas/custas ")},
        {30, QStringLiteral("30.Alteração de Outros Dados Rejeitados ")},
        {32, QStringLiteral("32.Instrução Rejeitada ")},
        {33, QStringLiteral("33.Confirmação Pedido Alteração Outros Dados ")},
        {34, QStringLiteral("34.Retirado de Cartório e Manutenção Carteira ")},
        {35, QStringLiteral("35.Desagendamento do débito automático")},
        {68, QStringLiteral("68.Acerto dos dados do rateio de Crédito ")},
        {69, QStringLiteral("69.Cancelamento dos dados do rateio ")},
    };
    QString texto = textos.value(codigo);
    if (codigo == 3)
        texto += motivo;
    static const QStringList aceitos = {QStringLiteral("02"), QStringLiteral("07"), QStringLiteral("08"),
                                        QStringLiteral("09"), QStringLiteral("10")};
    rejeitado = !texto.isEmpty() && !aceitos.contains(texto.left(2));
    return texto;
}

LinhaRetorno BaixaAutomaticaTitulos::Processar(const TituloRetorno& r, int indice)
{
    LinhaRetorno l;
    l.Cecodemp = configuracaoEmpresa().CECODEMP;
    l.NumDoc = NumeroDocumento(r);
    l.DataBaixa = r.DataOcorrencia;
    l.ValorBaixa = r.ValorPago;
    l.NumEmpresaBanco = QStringLiteral("0") + r.Carteira + r.Agencia + r.Conta;
    l.Carteira = r.Carteira;
    l.ContaBancaria = r.Conta;
    l.DataCredito = r.DataOcorrencia;
    l.DataDocumento = r.DataDocumento;
    l.DataVencimento = r.DataVencimento;
    l.NossoNumero = r.NossoNumero;
    l.ValorAbatimento = r.ValorAbatimento;
    l.ValorDesconto = r.ValorDesconto;
    l.ValorDespesaCobranca = r.ValorDespesaCobranca;
    l.ValorDocumento = r.ValorDocumento;
    l.ValorIOF = r.ValorIOF;
    l.ValorMoraJuros = r.ValorMoraJuros;
    l.ValorOutrasDespesas = r.ValorOutrasDespesas;
    l.ValorOutrosCreditos = r.ValorOutrosCreditos;
    l.DataRecebimento = r.DataProcessamento;
    l.Agencia = r.Agencia;
    l.Ocorrencia = r.DescricaoOcorrencia;
    l.Linha = indice + 2;
    l.CodOcorrencia = r.DescricaoOcorrencia.left(2);
    l.Banco = r.Banco;
    try {
        RetornoTitulo busca;
        busca.vencimento = r.DataVencimento.isValid() ? r.DataVencimento.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        busca.sacado = r.SacadoNome;
        busca.cnpjCpf = r.SacadoNumeroCPFCGC.trimmed();
        busca.aviso = r.NossoNumero.trimmed();
        busca.documento = r.SeuNumero.left(25).trimmed();
        busca.valor = r.ValorDocumento.toDouble();
        db::DataSet titulo;
        QString criterios;
        if (!PesquisarTitulosReceber(configuracaoEmpresa().CECODEMP, busca, titulo, criterios)) {
            l.MSG = QStringLiteral("Título não localizado no sistema.");
            l.Rejeitado = QStringLiteral("S");
            if (!criterios.trimmed().isEmpty())
                Log << criterios;
            return l;
        }
        titulo.first();
        if (titulo.field(QStringLiteral("TI_BAIXADO")).asString().trimmed() == QLatin1String("S")) {
            const QDate baixa = titulo.field(QStringLiteral("TI_DTABAIXA")).asDate();
            l.MSG = baixa.isValid() ? QStringLiteral("Título já baixado em ") + baixa.toString(QStringLiteral("dd/MM/yyyy"))
                                    : QStringLiteral("Título já baixado sem data de baixa");
            return l;
        }
        const int codigo = r.OcorrenciaOriginal.trimmed().toInt();
        if (codigo != 6) {
            bool rejeitado = false;
            l.MSG = TextoOcorrencia(codigo, r.MotivoRejeicaoComando, rejeitado);
            l.Rejeitado = rejeitado ? QStringLiteral("S") : QStringLiteral("N");
            return l;
        }
        if (r.ValorDesconto + r.ValorPago >= r.ValorDocumento)
            baixarTitulo(r, titulo, l);
        else {
            l.MSG = QStringLiteral("Valor pago diferente do valor do original do documento.");
            l.Rejeitado = QStringLiteral("S");
        }
    } catch (const std::exception& e) {
        // A plain box: the error's own text, no icon of a kind of its own.
        MessageService::information(caption, QString::fromUtf8(e.what()));
    }
    return l;
}

void BaixaAutomaticaTitulos::baixarTitulo(const TituloRetorno& r, const db::DataSet& t, LinhaRetorno& l)
{
    const QDate pagamento = r.DataCredito.isValid() ? r.DataCredito : r.DataOcorrencia;
    if (pagamento.isValid() && MesFechadoFinanceiro(pagamento.month(), pagamento.year())) {
        const QString texto = QStringLiteral("Não é possível efetuar está operação, mês já está fechado.");
        MessageService::warning(caption, texto);
        l.MSG = texto;
        return;
    }
    QString tipo = TipoCodigo;
    const int tpTitulo = int(t.field(QStringLiteral("TP_REGISTRO")).asInteger());
    if (tpTitulo > 0) {
        db::DataSet q(QStringLiteral("select TP_CODIGO from TIPOS where TP_REGISTRO = :Tipo"));
        q.setParam(QStringLiteral("Tipo"), tpTitulo);
        q.open();
        tipo = q.isEmpty() ? QString() : q.field(0).asString();
    }
    db::StoredProcedure sp(QStringLiteral("SP_CLITITULOS_BAIXA"));
    sp.setParam(QStringLiteral("EMPRESA"), t.field(QStringLiteral("CECODEMP")).asString());
    sp.setParam(QStringLiteral("TITULO"), int(t.field(QStringLiteral("TI_REGISTRO")).asInteger()));
    sp.setParam(QStringLiteral("DATAPAGAMENTO"), data(pagamento));
    sp.setParam(QStringLiteral("DATACOMPENSACAO"), data(QDate()));
    sp.setParam(QStringLiteral("VALORBAIXADO"), ValorBaixado(r));
    sp.setParam(QStringLiteral("VALORTITULO"), t.field(QStringLiteral("TI_VLRTITULO")).asDecimal());
    sp.setParam(QStringLiteral("VALORJUROS"), r.ValorMoraJuros);
    sp.setParam(QStringLiteral("VALORMULTA"), r.ValorMulta);
    sp.setParam(QStringLiteral("VALORCORRECAO"), r.ValorIOF);
    sp.setParam(QStringLiteral("VALORDESCONTO"), r.ValorDesconto);
    sp.setParam(QStringLiteral("CONTA"), int(t.field(QStringLiteral("CT_REGISTRO")).asInteger()));
    sp.setParam(QStringLiteral("TIPO"), tipo);
    sp.setParam(QStringLiteral("AVISO"), aviso(t.field(QStringLiteral("TI_AVISO")).asString(), r.NossoNumero));
    sp.setParam(QStringLiteral("TP_REGISTRO"), TipoRegistro);
    sp.setParam(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
    sp.setParam(QStringLiteral("HISTORICO"), QVariant(QMetaType(QMetaType::QString)));
    sp.execute();
    l.TI_Baixado = QStringLiteral("S");
    l.MSG = QStringLiteral("06.Baixado ");
}

bool BaixaAutomaticaTitulos::Baixar()
{
    Linhas.clear();
    Log.clear();
    DataArquivo = QDate();
    CampoErro.clear();
    if (Arquivo.trimmed().isEmpty()) {
        MessageService::warning(caption, QStringLiteral("Favor selecionar o arquivo de retorno."));
        CampoErro = QStringLiteral("edtArquivo");
        return false;
    }
    if (TipoRegistro < 1) {
        MessageService::warning(caption, QStringLiteral("Favor selecionar o tipo."));
        CampoErro = QStringLiteral("edtTipo");
        return false;
    }
    RetornoLido lido;
    try {
        RetornoArquivo::Ler(Arquivo.trimmed(), lido);
    } catch (const std::exception& e) {
        MessageService::error(caption, QStringLiteral("Erro ao ler o arquivo de retorno.\r") + QString::fromUtf8(e.what()));
    }
    DataArquivo = lido.DataArquivo;
    if (lido.Titulos.isEmpty()) {
        MessageService::warning(caption, QStringLiteral("Este Arquivo não possui títulos para baixar."));
        return false;
    }
    try {
        db::UnitOfWork work;
        const int total = int(lido.Titulos.size());
        for (int i = 0; i < total; ++i) {
            const TituloRetorno& r = lido.Titulos[i];
            if (Progresso)
                Progresso(NumeroDocumento(r), i * 100 / total);
            Linhas << Processar(r, i);
        }
        work.commit();
    } catch (const std::exception& e) {
        for (LinhaRetorno& l : Linhas)
            if (l.TI_Baixado == QLatin1String("S")) {
                l.TI_Baixado = QStringLiteral("N");
                l.MSG.clear();
            }
        MessageService::error(caption, QStringLiteral("Erro durante o processamento do arquivo de retorno.\r") +
                                           QString::fromUtf8(e.what()));
    }
    std::stable_sort(Linhas.begin(), Linhas.end(), [](const LinhaRetorno& a, const LinhaRetorno& b) {
        return a.CodOcorrencia != b.CodOcorrencia ? a.CodOcorrencia < b.CodOcorrencia : a.Linha < b.Linha;
    });
    return true;
}

QList<LinhaRetorno> BaixaAutomaticaTitulos::Filtradas(bool somenteRejeitados) const
{
    if (!somenteRejeitados)
        return Linhas;
    QList<LinhaRetorno> saida;
    for (const LinhaRetorno& l : Linhas)
        if (l.Rejeitado == QLatin1String("S"))
            saida << l;
    return saida;
}

}  // namespace kv::finance_collection
