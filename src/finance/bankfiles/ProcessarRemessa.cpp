#include "finance/bankfiles/ProcessarRemessa.h"

#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/bankfiles/BaixaTituloPagar.h"
#include "finance/bankfiles/GravarArquivo.h"
#include "finance/bankfiles/NumeroArquivo.h"
#include "finance/bankfiles/Remessa001.h"
#include "finance/bankfiles/Remessa033.h"
#include "finance/bankfiles/Remessa341.h"
#include "finance/bankfiles/RemessaErro.h"

#include <QFileInfo>

#include <stdexcept>

namespace kv::finance::bankfiles {

namespace {

const TituloRemessa* tituloPorChave(const QList<TituloRemessa>& titulos, int chave)
{
    for (const TituloRemessa& t : titulos)
        if (t.TI_REGISTRO == chave)
            return &t;
    return nullptr;
}

}  // namespace

ProcessarRemessa::ProcessarRemessa(PedidoRemessa pedido) : pedido_(std::move(pedido)) {}

bool ProcessarRemessa::BancoAtendido(int bcCodigo)
{
    return bcCodigo == 1 || bcCodigo == 33 || bcCodigo == 237 || bcCodigo == 341;
}

void ProcessarRemessa::preparar()
{
    if (!BancoAtendido(pedido_.conta.BC_CODIGO))
        throw std::logic_error("the bank's payment file is not written here");
    if (VerificarCodigoBarras(pedido_.titulos))
        throw RemessaErro::erro(QStringLiteral("Existem títulos com erros."));
    if (pedido_.baixar) {
        dataBaixa_ = QDate::fromString(pedido_.dataBaixa.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!dataBaixa_.isValid())
            throw RemessaErro::erro(QStringLiteral("Data Inválida."));
    }
    const int banco = pedido_.conta.BC_CODIGO;
    const bool porTipo = banco == 1 || banco == 237 || banco == 341;
    const QList<TituloRemessa> lista = porTipo ? OrdenarParaBanco001(pedido_.titulos) : pedido_.titulos;
    // Banks 237 and 341 also take tax titles without a supplier account.
    bool incluirTributos = false;
    if (banco == 237 || banco == 341)
        for (const TituloRemessa& t : lista)
            if (t.AT_CONCESSIONARIA != QLatin1String("S") && t.TP_PAGAMENTO >= DarfNormal && t.TP_PAGAMENTO <= Gare)
                incluirTributos = true;
    remessa_ = MontarTitulosRemessa(lista, banco, incluirTributos);
    numeroLido_ = NumeroArquivoBanco(pedido_.conta.BC_CODIGO);
    gerado_ = false;
}

const ArquivoGerado& ProcessarRemessa::gerar(const QString& numeroConfirmado, const QDateTime& agora)
{
    numeroUsado_ = NumeroDigitado(numeroConfirmado);
    EntradaRemessa entrada;
    entrada.remessa = remessa_;
    entrada.conta = pedido_.conta;
    entrada.empresaAtual = pedido_.empresaAtual;
    entrada.numeroArquivo = numeroUsado_;
    entrada.agora = agora;
    switch (pedido_.conta.BC_CODIGO) {
    case 1: arquivo_ = GerarRemessa001(entrada); break;
    case 237: arquivo_ = GerarRemessa237(entrada, pedido_.movimento); break;
    case 341: arquivo_ = GerarRemessa341(entrada); break;
    default: arquivo_ = GerarRemessa033(entrada); break;
    }
    gerado_ = true;
    return arquivo_;
}

void ProcessarRemessa::baixarTitulos(const QString& caminho, QList<int>& baixados) const
{
    const QString cheque = ChequeDoArquivo(caminho);
    for (const int chave : arquivo_.titulosEnviados) {
        const TituloRemessa* t = tituloPorChave(pedido_.titulos, chave);
        // Credits (DOC, TED) are settled when the bank confirms them, not when sent.
        if (!t || t->Barra_Certa != QLatin1String("S"))
            continue;
        BaixaPagar p;
        p.empresa = pedido_.conta.CECODEMP;
        p.titulo = chave;
        p.dataPagamento = dataBaixa_;
        p.valorBaixado = p.valorTitulo = t->TI_VLRTITULO;
        p.conta = pedido_.conta.CT_REGISTRO;
        p.cheque = cheque;
        p.usuario = pedido_.usuario;
        const QString falha = QStringLiteral("Problemas na baixa do título, número de lançamento %1.\r").arg(chave);
        try {
            if (BaixarTituloPagar(p) != ResultadoBaixa::Baixado)
                throw RemessaErro::erro(falha + QStringLiteral("Título %1 já está baixado ou não existe.").arg(chave));
        } catch (const db::DatabaseError& e) {
            throw RemessaErro::erro(falha + e.message());
        }
        baixados << chave;
    }
}

QList<int> ProcessarRemessa::gravar(const QString& caminho)
{
    if (!gerado_)
        throw std::logic_error("gravar() before gerar()");
    const QString naoGravado =
        QStringLiteral("\rO arquivo %1 não foi gravado, o número do arquivo não mudou e nenhum título foi baixado.")
            .arg(QFileInfo(caminho).fileName());
    QList<int> baixados;
    GravarArquivoNaUnidade(
        caminho, arquivo_.linhas,
        [&](db::UnitOfWork& work) {
            AtualizarNumeroArquivo(work, pedido_.conta.BC_CODIGO, numeroLido_, numeroUsado_);
            if (pedido_.baixar)
                baixarTitulos(caminho, baixados);
        },
        naoGravado);
    numeroLido_ = numeroUsado_ + 1;
    return baixados;
}

QString ChequeDoArquivo(const QString& caminho)
{
    return QFileInfo(caminho).fileName().mid(3, 10);
}

QString NomeSugerido(const QDateTime& agora)
{
    return QStringLiteral("A") + agora.toString(QStringLiteral("yyyyMMddHHmm"));
}

QString NomeSugeridoBanco(int bcCodigo, const QDateTime& agora, int numeroArquivo)
{
    if (bcCodigo == 341)
        return NomeArquivo341(QString::number(numeroArquivo));
    if (bcCodigo == 237)
        return NomeArquivo237(agora.date(), QString::number(numeroArquivo));
    return NomeSugerido(agora);
}

}  // namespace kv::finance::bankfiles
