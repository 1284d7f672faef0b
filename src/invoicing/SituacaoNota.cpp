#include "invoicing/SituacaoNota.h"

#include "invoicing/CamposNota.h"
#include "invoicing/TdmNotaSaida.h"

namespace kv::invoicing {

QColor CorSituacao(const QString& status)
{
    const QString s = status.trimmed();
    if (s == QLatin1String("2"))
        return QColor(0xFF, 0x00, 0x00);
    if (s == QLatin1String("3"))
        return QColor(0xFF, 0xFF, 0x00);
    if (s == QLatin1String("4"))
        return QColor(0x80, 0x00, 0x00);
    if (s == QLatin1String("5"))
        return QColor(0x80, 0x80, 0x00);
    return QColor(0x00, 0x80, 0x00);
}

BotoesNota EstadoBotoes(const TdmNotaSaida& dm, const users::Rights& direitos)
{
    const db::DataSet& h = dm.QuNfSaida;
    const bool editando = h.isEditing();
    const bool aberta = h.isOpen() && !h.isEmpty();
    const QString tipo = aberta ? h.field(QStringLiteral("NF_TIPO")).asString().trimmed() : QString();
    const bool importacao = tipo == QLatin1String("I");
    BotoesNota b;
    b.Incluir = !editando && direitos.Incluir;
    b.Editar = !editando && direitos.Editar;
    b.Excluir = !editando && direitos.Excluir;
    b.Localizar = !editando && direitos.Localizar;
    b.Gravar = editando;
    b.Cancelar = editando;
    b.Cabecalho = editando;
    b.Sair = !editando;
    b.IncluirItem = editando && !importacao;
    b.NFe = !editando && aberta && h.field(QStringLiteral("NF_NUMERO")).asInteger() != 0;
    b.NFeEstados = !(aberta && h.field(QStringLiteral("NF_STATUS")).asString().trimmed() == QLatin1String("4"));
    b.VerLog = direitos.VisualizaLog;
    b.TotaisImportacao = importacao;
    return b;
}

bool TotaisSomenteLeitura(const TdmNotaSaida& dm)
{
    const db::DataSet& h = dm.QuNfSaida;
    if (!h.isEditing())
        return false;
    const auto linhas = [](const db::DataSet& ds) { return ds.isOpen() ? ds.recordCount() : 0; };
    const int itens = linhas(dm.cdsNfItens) + linhas(dm.cdsNfItensServ) + linhas(dm.cdsNfItensRemessa);
    return itens > 0 && !marcado(h, "NF_CONSIGNACAO") && !marcado(h, "NF_COMPLEMENTAR");
}

}  // namespace kv::invoicing
