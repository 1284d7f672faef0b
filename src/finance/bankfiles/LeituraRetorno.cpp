#include "finance/bankfiles/LeituraRetorno.h"

#include "finance/bankfiles/BankfilesServices.h"
#include "finance/bankfiles/OcorrenciasPagamento.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/TitulosRemessa.h"

#include <QSet>

namespace kv::finance::bankfiles {

namespace {

QChar posicao(const QString& linha, int p)
{
    return p >= 1 && p <= linha.size() ? linha.at(p - 1) : QChar();
}

bool soZerosOuBrancos(const QString& campo)
{
    for (const QChar c : campo)
        if (c != QLatin1Char('0') && c != QLatin1Char(' '))
            return false;
    return true;
}

bool detalheCnab240(const QString& linha)
{
    return posicao(linha, 8) == QLatin1Char('3');
}

// Where a CNAB 240 segment keeps the fields the return reads.
struct CamposSegmento {
    int status;               // the generic path's kind of line
    int nomeDe, nomeAte;      // name
    int tituloDe, tituloAte;  // title number
    int dataDe;               // payment date, 8 positions
    int pagoDe;               // amount paid, 15 positions
    int valorDe;              // the title's amount in the generic path, 15 positions
};

std::optional<CamposSegmento> camposSegmento(QChar segmento)
{
    switch (segmento.toLatin1()) {
    case 'J': return CamposSegmento{2, 62, 91, 183, 202, 145, 153, 100};
    case 'O': return CamposSegmento{3, 66, 95, 175, 194, 137, 145, 122};
    case 'A': return CamposSegmento{4, 44, 73, 74, 93, 155, 163, 120};
    default: return std::nullopt;
    }
}

QDate dataOuNenhuma(const QString& campo, int linha, const QString& nome)
{
    return soZerosOuBrancos(campo) ? QDate() : DataDDMMAAAA(campo, linha, nome);
}

}  // namespace

bool BancoArquivo(const QString& linha)
{
    return linha.left(3) == QLatin1String("341");
}

bool BancoBradesco(const QString& linha, int* tipoProcessamento)
{
    const QChar tipo = posicao(linha, 106);
    if (posicao(linha, 1) != QLatin1Char('0') || Posicoes(linha, 66, 67) != QLatin1String("20") ||
        (tipo != QLatin1Char('2') && tipo != QLatin1Char('3')))
        return false;
    if (tipoProcessamento)
        *tipoProcessamento = tipo.digitValue();
    return true;
}

ReconhecimentoRetorno ReconhecerRetorno(const QString& primeiraLinha)
{
    ReconhecimentoRetorno r;
    if (BancoArquivo(primeiraLinha))
        r.tipo = TipoRetorno::Itau;
    else if (BancoBradesco(primeiraLinha, &r.tipoProcessamento))
        r.tipo = TipoRetorno::Bradesco;
    return r;
}

bool ArquivoRetornoCnab240(const QString& primeiraLinha)
{
    return posicao(primeiraLinha, 143) == QLatin1Char('2');
}

QString Posicoes(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

QString CampoTituloLinha(const QString& linha)
{
    if (!detalheCnab240(linha))
        return {};
    switch (posicao(linha, 14).toLatin1()) {
    case 'A': return Posicoes(linha, 74, 93);
    case 'J': return Posicoes(linha, 183, 202);
    case 'O': return Posicoes(linha, 175, 194);
    case 'N': return Posicoes(linha, 196, 215);
    default: return {};
    }
}

int NumeroTitulo(const QString& campo, int linha)
{
    const QString t = campo.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        throw RemessaErro::erro(
            QStringLiteral("Linha %1 do arquivo de retorno: o número do título \"%2\" não é um número.").arg(linha).arg(t));
    return n;
}

QDate DataDDMMAAAA(const QString& campo, int linha, const QString& nome)
{
    const QDate d = QDate::fromString(campo, QStringLiteral("ddMMyyyy"));
    if (!d.isValid())
        throw RemessaErro::erro(
            QStringLiteral("Linha %1 do arquivo de retorno: %2 \"%3\" não é uma data.").arg(linha).arg(nome, campo));
    return d;
}

Decimal ValorCentavos(const QString& campo, int linha, const QString& nome)
{
    bool ok = !campo.trimmed().isEmpty();
    for (const QChar c : campo.trimmed())
        ok = ok && c.isDigit();
    const qint64 centavos = ok ? campo.trimmed().toLongLong(&ok) : 0;
    if (!ok)
        throw RemessaErro::erro(
            QStringLiteral("Linha %1 do arquivo de retorno: %2 \"%3\" não é um valor.").arg(linha).arg(nome, campo));
    return Decimal::fromUnits(centavos, 2);
}

QString StatusItau(const QString& codigo)
{
    if (codigo == QLatin1String("00"))
        return QStringLiteral("EFETIVADO");
    if (codigo == QLatin1String("BD"))
        return QStringLiteral("AGENDADO ");
    if (codigo == QLatin1String("RJ"))
        return QStringLiteral("REJEITADO");
    return {};
}

QStringList CodigosBradesco(const QString& linha)
{
    QStringList c;
    for (int n = 0; n < 5; ++n)
        c << Posicoes(linha, 279 + 2 * n, 280 + 2 * n);
    return c;
}

QStringList CodigosCnab240(const QString& linha)
{
    QStringList c;
    for (int n = 0; n < 5; ++n)
        c << Posicoes(linha, 231 + 2 * n, 232 + 2 * n);
    return c;
}

QString StatusBradesco(const QString& linha, int tipoProcessamento)
{
    if (tipoProcessamento == 2)
        return QStringLiteral("AGENDADO ");
    if (tipoProcessamento == 3 && posicao(linha, 1) == QLatin1Char('1'))
        return CodigosBradesco(linha).contains(QStringLiteral("BW")) ? QStringLiteral("EFETIVADO")
                                                                      : QStringLiteral("REJEITADO");
    return {};
}

QString TextoPagamentoRetorno(int tpPagamento)
{
    return tpPagamento >= CompensacaoNormal && tpPagamento <= Gare ? TextoTipoPagamento(tpPagamento) : QString();
}

QList<int> TitulosDoArquivo(const QStringList& linhas, TipoRetorno tipo)
{
    QList<int> titulos;
    QSet<int> vistos;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        QString campo;
        if (tipo == TipoRetorno::Bradesco)
            campo = posicao(l, 1) == QLatin1Char('1') ? Posicoes(l, 120, 135) : QString();
        else
            campo = CampoTituloLinha(l);
        const int n = NumeroTitulo(campo, i + 1);
        if (n > 0 && !vistos.contains(n)) {
            vistos.insert(n);
            titulos << n;
        }
    }
    return titulos;
}

std::optional<LinhaRetornoGrade> LerLinhaItau(const QString& l, int linha, const TitulosRetorno& titulos)
{
    if (!detalheCnab240(l))
        return std::nullopt;
    const QChar segmento = posicao(l, 14);
    if (segmento != QLatin1Char('A') && segmento != QLatin1Char('J') && segmento != QLatin1Char('O') &&
        segmento != QLatin1Char('N'))
        return std::nullopt;
    LinhaRetornoGrade g;
    g.linha = linha;
    g.TI_REGISTRO = NumeroTitulo(CampoTituloLinha(l), linha);
    if (g.TI_REGISTRO <= 0)
        return std::nullopt;
    const auto titulo = titulos.constFind(g.TI_REGISTRO);
    const bool achou = titulo != titulos.constEnd();
    g.STATUS = StatusItau(Posicoes(l, 231, 232));
    if (segmento == QLatin1Char('N')) {
        g.FO_CNPJ = Posicoes(l, 30, 43).trimmed();
        g.FO_RAZAO = Posicoes(l, 166, 195).trimmed();
        struct Tributo {
            const char* kind;
            const char* texto;
            int data, valor;
        };
        static const Tributo tributos[] = {{"01", "GPS", 100, 86},          {"02", "DARF NORMAL", 128, 106},
                                           {"03", "DARF SIMPLES", 128, 106}, {"04", "DARJ", 142, 120},
                                           {"05", "ICMS", 147, 125}};
        const QString tipo = Posicoes(l, 18, 19);
        for (const Tributo& t : tributos)
            if (tipo == QLatin1String(t.kind)) {
                g.TP_PAGAMENTO = QString::fromLatin1(t.texto);
                g.TI_DTAVENCIMENTO = dataOuNenhuma(Posicoes(l, t.data, t.data + 7), linha, QStringLiteral("a data"));
                g.TI_VLRTITULO = ValorCentavos(Posicoes(l, t.valor, t.valor + 14), linha, QStringLiteral("o valor"));
            }
        return g;
    }
    const CamposSegmento c = *camposSegmento(segmento);
    g.FO_RAZAO = Posicoes(l, c.nomeDe, c.nomeAte).trimmed();
    g.TI_DTAVENCIMENTO = dataOuNenhuma(Posicoes(l, c.dataDe, c.dataDe + 7), linha, QStringLiteral("a data"));
    g.TI_VLRTITULO = ValorCentavos(Posicoes(l, c.pagoDe, c.pagoDe + 14), linha, QStringLiteral("o valor"));
    g.TP_PAGAMENTO = achou ? TextoPagamentoRetorno(titulo->TP_PAGAMENTO) : QString();
    if (segmento == QLatin1Char('A'))
        g.FO_CNPJ = Posicoes(l, 204, 217).trimmed();
    else if (achou)
        g.FO_CNPJ = titulo->FO_CNPJ;
    if (segmento == QLatin1Char('J') && achou)
        g.TI_CODBARRA = titulo->TI_CODBARRA;
    else if (segmento == QLatin1Char('O'))
        g.TI_CODBARRA = Posicoes(l, 18, 65).trimmed();
    return g;
}

std::optional<LinhaRetornoGrade> LerLinhaBradesco(const QString& l, int linha, int tipoProcessamento,
                                                  const TitulosRetorno& titulos)
{
    if (posicao(l, 1) != QLatin1Char('1'))
        return std::nullopt;
    LinhaRetornoGrade g;
    g.linha = linha;
    g.TI_REGISTRO = NumeroTitulo(Posicoes(l, 120, 135), linha);
    if (g.TI_REGISTRO <= 0)
        return std::nullopt;
    const auto titulo = titulos.constFind(g.TI_REGISTRO);
    const bool achou = titulo != titulos.constEnd();
    g.FO_RAZAO = Posicoes(l, 18, 47).trimmed();
    const QString data = Posicoes(l, 172, 173) + Posicoes(l, 170, 171) + Posicoes(l, 166, 169);
    g.TI_DTAVENCIMENTO = dataOuNenhuma(data, linha, QStringLiteral("a data"));
    g.TI_VLRTITULO = ValorCentavos(Posicoes(l, 205, 219), linha, QStringLiteral("o valor"));
    g.STATUS = StatusBradesco(l, tipoProcessamento);
    if (achou) {
        g.FO_CNPJ = titulo->FO_CNPJ;
        g.TP_PAGAMENTO = TextoPagamentoRetorno(titulo->TP_PAGAMENTO);
        g.TI_CODBARRA = titulo->TI_CODBARRA;
    }
    return g;
}

LinhaCnab240Lida LerLinhaCnab240(const QString& l, int linha)
{
    LinhaCnab240Lida lida;
    const QStringList codigos = CodigosCnab240(l);
    QStringList presentes;
    for (const QString& c : codigos)
        if (!c.trimmed().isEmpty())
            presentes << c.trimmed();
    if (presentes.isEmpty())
        return lida;
    auto incluir = [&](const QString& nome, int status) {
        for (const QString& c : presentes) {
            OcorrenciaRetorno o;
            o.NomeEmpresa = nome;
            o.Status = status;
            o.StatusText = DescricaoOcorrencia(c);
            lida.ocorrencias << o;
        }
    };
    if (posicao(l, 8) == QLatin1Char('1')) {
        incluir(QStringLiteral("Dados da empresa"), 1);
        return lida;
    }
    if (!detalheCnab240(l))
        return lida;
    const auto c = camposSegmento(posicao(l, 14));
    if (!c)
        return lida;
    const QString nome = Posicoes(l, c->nomeDe, c->nomeAte).trimmed();
    incluir(nome, c->status);
    if (!presentes.contains(QStringLiteral("00")) && !presentes.contains(QStringLiteral("03")))
        return lida;
    PagamentoRetorno p;
    p.titulo = NumeroTitulo(Posicoes(l, c->tituloDe, c->tituloAte), linha);
    p.nome = nome;
    p.status = c->status;
    p.linha = linha;
    p.data = DataDDMMAAAA(Posicoes(l, c->dataDe, c->dataDe + 7), linha, QStringLiteral("a data do pagamento"));
    p.valorBaixado = ValorCentavos(Posicoes(l, c->pagoDe, c->pagoDe + 14), linha, QStringLiteral("o valor pago"));
    p.valorTitulo = ValorCentavos(Posicoes(l, c->valorDe, c->valorDe + 14), linha, QStringLiteral("o valor do título"));
    lida.pagamento = p;
    return lida;
}

}  // namespace kv::finance::bankfiles
