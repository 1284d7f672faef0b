#include "finance/receivables/ReceivableSettlement.h"

#include "db/Statement.h"
#include "common/Formatting.h"
#include "common/MonthClosingChecks.h"
#include "db/BrazilianNumber.h"
#include "db/StoredProcedure.h"
#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitleStatements.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::finance::receivables {

namespace {

QString dinheiro(const Decimal& valor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(arredondarCentavos(valor).toDouble(), 'f', 2);
}

}  // namespace

std::optional<QVariantMap> ReceivableSettlement::carregar(int registro)
{
    QSqlQuery q = executarTitulos(QStringLiteral("select * from VW_TITULOSCLIENTES where TI_REGISTRO = :R"),
                                  {{QStringLiteral("R"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    QVariantMap linha;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        linha.insert(r.fieldName(i).toUpper(), q.value(i));
    return linha;
}

QDate ReceivableSettlement::compensacaoDoMovimento(int movimento)
{
    return primeiroValor(QStringLiteral("select MB_DATAEFETIVA from BANCOMOV where MB_REGISTRO = :M"),
                         {{QStringLiteral("M"), movimento}})
        .toDate();
}

std::optional<ReceivableSettlement::TipoTitulo> ReceivableSettlement::tipo(const QString& empresa,
                                                                           const QString& codigo)
{
    bool ok = false;
    const int numero = codigo.trimmed().toInt(&ok);
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    QSqlQuery q = executarTitulos(
        QStringLiteral("select TP_REGISTRO, TP_CODIGO, TP_DESCRICAO, CT_CREPENDENTES, TP_ALTDATAPAGCOMP "
                       "from TIPOS where CECODEMP = :E and TP_CODIGO = :C"),
        {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), ok ? StrZero(numero, 4) : codigo.trimmed()}});
    if (!db::nextRow(q))
        return std::nullopt;
    TipoTitulo t;
    t.registro = q.value(0).toInt();
    t.codigo = q.value(1).toString().trimmed();
    t.descricao = q.value(2).toString().trimmed();
    t.compensacaoEditavel = q.value(3).toString().trimmed() != QLatin1String("S") &&
                            q.value(4).toString().trimmed() == QLatin1String("S");
    return t;
}

namespace {
std::optional<ReceivableSettlement::ContaBancaria> lerConta(QSqlQuery q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    ReceivableSettlement::ContaBancaria c;
    c.registro = q.value(0).toInt();
    c.codigo = q.value(1).toInt();
    c.agencia = q.value(3).toString().trimmed();
    c.agenciaDigito = q.value(4).toString().trimmed();
    c.numero = q.value(5).toString().trimmed();
    c.digito = q.value(6).toString().trimmed();
    c.apelido = q.value(7).toString().trimmed();
    QStringList partes;
    auto juntar = [](const QVariant& a, const QVariant& b) {
        const QString digito = b.toString().trimmed();
        return a.toString().trimmed() + (digito.isEmpty() ? QString() : QLatin1Char('-') + digito);
    };
    if (!q.value(2).isNull())
        partes << QStringLiteral("Banco ") + q.value(2).toString();
    const QString agencia = juntar(q.value(3), q.value(4));
    if (!agencia.isEmpty())
        partes << QString::fromUtf8("Ag. ") + agencia;
    const QString numero = juntar(q.value(5), q.value(6));
    if (!numero.isEmpty())
        partes << QStringLiteral("C/C ") + numero;
    const QString apelido = q.value(7).toString().trimmed();
    if (!apelido.isEmpty())
        partes << apelido;
    c.descricao = partes.join(QStringLiteral("  "));
    return c;
}
const char* const kColunasConta =
    "select CT_REGISTRO, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, CT_CONTA, CT_DIG, CT_APELIDO_AGENCIA "
    "from CONTAS ";
}  // namespace

std::optional<ReceivableSettlement::ContaBancaria> ReceivableSettlement::conta(const QString& empresa, int codigo)
{
    return lerConta(executarTitulos(
        QString::fromLatin1(kColunasConta) +
            QStringLiteral("where CT_CODIGO = :C and (CECODEMP = :E or CECODEMP is null) order by CECODEMP"),
        {{QStringLiteral("C"), codigo}, {QStringLiteral("E"), empresa}}));
}

std::optional<ReceivableSettlement::ContaBancaria> ReceivableSettlement::contaDasEmpresas(int codigo,
                                                                                         const QStringList& empresas)
{
    QVariantMap v{{QStringLiteral("C"), codigo}};
    QStringList marcas;
    for (int i = 0; i < empresas.size(); ++i) {
        marcas << QStringLiteral(":E%1").arg(i);
        v.insert(QStringLiteral("E%1").arg(i), empresas.at(i));
    }
    const QString filtro = marcas.isEmpty() ? QStringLiteral("CECODEMP is null")
                                            : QStringLiteral("(CECODEMP in (%1) or CECODEMP is null)")
                                                  .arg(marcas.join(QStringLiteral(", ")));
    return lerConta(executarTitulos(QString::fromLatin1(kColunasConta) +
                                        QStringLiteral("where CT_CODIGO = :C and %1 order by CECODEMP").arg(filtro),
                                    v));
}

std::optional<ReceivableSettlement::ContaBancaria> ReceivableSettlement::contaPorRegistro(int registro)
{
    return lerConta(executarTitulos(QString::fromLatin1(kColunasConta) + QStringLiteral("where CT_REGISTRO = :R"),
                                    {{QStringLiteral("R"), registro}}));
}

ReceivableSettlement::Valores ReceivableSettlement::aoSairDoValorBaixado(const Decimal& valorTitulo,
                                                                        const Decimal& valorBaixado)
{
    Valores v;
    if (valorBaixado > valorTitulo) {
        v.juros = valorBaixado - valorTitulo;
        v.jurosEditavel = true;
    } else if (valorBaixado < valorTitulo) {
        v.desconto = valorTitulo - valorBaixado;
    }
    return v;
}

Decimal ReceivableSettlement::multaPelosJuros(const Decimal& valorTitulo, const Decimal& valorBaixado,
                                              const Decimal& juros)
{
    const Decimal excesso = valorBaixado - valorTitulo;
    if (arredondarCentavos(juros) > arredondarCentavos(excesso))
        throw SettlementRefused(
            QString::fromUtf8("Juros não pode ser maior que o valor baixado menos o valor do titulo !"));
    return excesso - juros;
}

bool ReceivableSettlement::temReceitaJuros()
{
    return titles::codigoConfigurado("CO_JURRECEITA");
}
bool ReceivableSettlement::temReceitaMulta()
{
    return titles::codigoConfigurado("CO_MULRECEITA");
}
bool ReceivableSettlement::temReceitaDesconto()
{
    return titles::codigoConfigurado("CO_DESRECEITA");
}

bool ReceivableSettlement::faltaValor(const Decimal& valorTitulo, const Decimal& valorBaixado)
{
    return arredondarCentavos(valorTitulo) > arredondarCentavos(valorBaixado);
}

std::optional<ReceivableSettlement::Recusa> ReceivableSettlement::verificar(const Pedido& p)
{
    const QString atencao = QString::fromUtf8("Atenção");
    auto recusa = [](const QString& texto, const char* campo, const QString& legenda = {}, bool erro = true) {
        return Recusa{texto, QString::fromLatin1(campo), legenda, erro, {}};
    };
    if (p.contaRegistro == 0)
        return recusa(QString::fromUtf8("Conta não Preenchida."), "MaConta");
    if (const QString negativo = baixadoNegativo(p.valorBaixado); !negativo.isEmpty())
        return recusa(negativo, "NuValorBaixado", atencao, false);
    if (p.juros.sign() > 0 && !temReceitaJuros())
        return recusa(QString::fromUtf8("Receita de juros não cadastrada no Configurador do Sistema !"), "NuJuros",
                      atencao, false);
    if (p.multa.sign() > 0 && !temReceitaMulta())
        return recusa(QString::fromUtf8("Receita de multa não cadastrada no Configurador do Sistema !"), "NuMulta",
                      atencao, false);
    if (p.desconto.sign() > 0 && !temReceitaDesconto())
        return recusa(QString::fromUtf8("Receita de desconto não cadastrada no Configurador do Sistema !"),
                      "NuDesconto", atencao, false);
    if (p.desconto.sign() < 0)
        return recusa(QString::fromUtf8("Campo VALOR DESCONTO não pode ser negativo!"), "NuDesconto", atencao, false);
    if (p.juros.sign() < 0)
        return recusa(QString::fromUtf8("Campo VALOR JUROS não pode ser negativo!"), "NuJuros", atencao, false);
    if (p.multa.sign() < 0)
        return recusa(QString::fromUtf8("Campo VALOR MULTA não pode ser negativo!"), "NuMulta", atencao, false);
    const Decimal excesso = arredondarCentavos(p.valorBaixado) - arredondarCentavos(p.valorTitulo);
    if (excesso.sign() > 0 && arredondarCentavos(p.juros) > excesso)
        return recusa(QStringLiteral("Total do  Juros ") + dinheiro(p.juros) + QStringLiteral(" maior ") +
                          QStringLiteral(" Diferencia entre Valor Baixado/Titulo ") + dinheiro(excesso),
                      "NuJuros");
    if (!p.dataBaixa.isValid())
        return recusa(QString::fromUtf8("Data da Baixa inválida."), "MaBaixa");
    if (!p.dataCompensacao.isValid())
        return recusa(QString::fromUtf8("Data da Compensação inválida."), "MaCompensacao");
    if (DataMuitoAntiga(10, p.dataBaixa))
        return recusa(QString::fromUtf8("Data de Baixa inválida."), "MaBaixa", {}, false);
    if (DataMuitoAntiga(10, p.dataCompensacao))
        return recusa(QString::fromUtf8("Data de Compensação inválida."), "MaCompensacao", {}, false);
    const QDate doAviso = PegarDataBaixaDocumento(p.aviso, p.contaRegistro, true);
    if (doAviso.isValid() && doAviso != p.dataBaixa) {
        Recusa r = recusa(QString::fromUtf8("A DATA DE BAIXA para o aviso nº ") + p.aviso +
                              QString::fromUtf8(" é inválida."),
                          "MaBaixa");
        r.dataForcada = doAviso;
        return r;
    }
    return std::nullopt;
}

QString ReceivableSettlement::valorIlegivel(const QString& campo, const QString& digitado)
{
    const QString texto = digitado.trimmed();
    if (texto.isEmpty() || db::BrazilianNumber::parse(texto))
        return {};
    return QStringLiteral("Campo ") + campo + QStringLiteral(": ") + db::BrazilianNumber::invalidMessage(texto);
}

QString ReceivableSettlement::baixadoNegativo(const Decimal& valorBaixado)
{
    if (valorBaixado.sign() >= 0)
        return {};
    return QString::fromUtf8("Campo VALOR BAIXADO não pode ser negativo!");
}

QString ReceivableSettlement::jaBaixado(int registro)
{
    return titles::jaBaixado(QStringLiteral("CLITITULOS"), registro);
}

void ReceivableSettlement::baixar(Pedido p)
{
    naTransacao([&p] {
        titles::travarEmAberto(QStringLiteral("CLITITULOS"), p.registro);
        if (p.gerarTitulos && faltaValor(p.valorTitulo, p.valorBaixado)) {
            titles::reduzirTitulo(QStringLiteral("CLITITULOS"), QStringLiteral("DESCPARCCLITIT"), p.registro,
                                  p.valorTitulo, p.valorBaixado);
            p.valorTitulo = p.valorBaixado;
            p.desconto = Decimal();
        }
        const auto t = tipo(p.empresa, p.tipoCodigo);
        db::StoredProcedure sp(QStringLiteral("SP_CLITITULOS_BAIXA"));
        titles::bindSettlement(sp, {p.empresa, p.registro, p.dataBaixa, p.valorBaixado, p.juros, p.multa, p.desconto,
                                    p.contaRegistro, p.historico});
        sp.setParam(QStringLiteral("DATACOMPENSACAO"), p.dataCompensacao);
        sp.setParam(QStringLiteral("TIPO"), p.tipoCodigo);
        sp.setParam(QStringLiteral("AVISO"), p.aviso);
        sp.setParam(QStringLiteral("TP_REGISTRO"), t ? t->registro : 0);
        sp.execute();
    });
}

void ReceivableSettlement::cancelarBaixa(int registro, const QString& empresa, const QDate& data)
{
    naTransacao([&] {
        datarCancelamentos(data);
        db::StoredProcedure sp(QStringLiteral("SP_CLITITULOS_TIRABAIXA"));
        sp.setParam(QStringLiteral("TI_REGISTRO"), registro);
        sp.setParam(QStringLiteral("EMPRESA"), empresa);
        sp.execute();
    });
}

}  // namespace kv::finance::receivables
