#include "sales/OrderAccess.h"

#include "sales/OrderReads.h"

namespace kv::sales {

DocumentTypeRules regrasDoTipo(const QString& tipo)
{
    DocumentTypeRules r;
    const bool pedido = tipo == QLatin1String("PV");
    const bool orcamento = tipo == QLatin1String("OR");
    r.formName = orcamento ? QStringLiteral("FMORCAMENTOVENDAS") : QStringLiteral("FMPEDIDOVENDAS");
    r.pvTipo = tipo;
    r.nivelNovo = orcamento ? QStringLiteral("I") : QStringLiteral("M");
    r.colunaSufixo = pedido ? QStringLiteral("SUFIXO_PEDIDO") : QStringLiteral("SUFIXO_ORCAMENTO");
    r.pesquisaPedidos = pedido;
    r.importa = pedido;
    r.abasComerciaisAoIncluir = pedido;
    return r;
}

OrderButtons estadoBotoes(const OrderFormState& s, const users::Rights& rights, const QString& tipo)
{
    OrderButtons b;
    const bool livre = !s.editando;
    b.incluir = livre && rights.Incluir;
    b.editar = livre && rights.Editar;
    b.excluir = livre && rights.Excluir;
    b.localizar = livre && rights.Localizar && !s.abertoPelaCarteira;
    b.importar = s.inserindo && regrasDoTipo(tipo).importa;
    b.gravar = b.cancelar = b.itens = b.abasHabilitadas = s.editando;
    b.sair = livre;
    b.imprimir = s.temRegistro;
    b.itensTotaisVisiveis = s.editando || s.temRegistro;
    b.comerciaisFinanceiroVisiveis =
        s.temRegistro || (s.editando && regrasDoTipo(tipo).abasComerciaisAoIncluir);
    b.verLog = rights.VisualizaLog;
    return b;
}

bool podeVerPedido(int pvRegistro, int usuario)
{
    return readValue(QStringLiteral("select PV_REGISTRO from PEDIDOVENDAS P where P.PV_REGISTRO = :K and ("
                                    "P.VE_REGISTRO is null or P.VE_REGISTRO = 0 "
                                    "or not exists (select 1 from USUARIOS_VEND U where U.US_REGISTRO = :U) "
                                    "or P.VE_REGISTRO in (select U.VE_REGISTRO from USUARIOS_VEND U "
                                    "where U.US_REGISTRO = :U))"),
                     {{QStringLiteral("K"), pvRegistro}, {QStringLiteral("U"), usuario}})
        .isValid();
}

QString textoSemPermissao()
{
    return QString::fromUtf8("Usuário sem permissão para visualizar esse pedido!.");
}

}  // namespace kv::sales
