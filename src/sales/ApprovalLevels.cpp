#include "sales/ApprovalLevels.h"

#include "db/UnitOfWork.h"
#include "sales/OrderReads.h"

namespace kv::sales {

namespace {

QString sn(bool b)
{
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

bool marcado(const OrderRow& r, const char* coluna)
{
    return textOf(r, QString::fromLatin1(coluna)).trimmed() == QLatin1String("S");
}

// The level rows of the chain by NV_NIVEL, for the swaps.
struct Vizinho {
    int registro = 0;
    int nivel = 0;
};

std::optional<Vizinho> nivelDe(int registro)
{
    const OrderRow r = readRow(QStringLiteral("select NV_REGISTRO, NV_NIVEL from PEDIDOVENDAS_NIVEL "
                                              "where NV_REGISTRO = :K"),
                               chave(registro));
    if (r.isEmpty())
        return std::nullopt;
    return Vizinho{integerOf(r, QStringLiteral("NV_REGISTRO")), integerOf(r, QStringLiteral("NV_NIVEL"))};
}

std::optional<int> registroNoNivel(int nivel, int excetoRegistro)
{
    const QVariant v = readValue(QStringLiteral("select first 1 NV_REGISTRO from PEDIDOVENDAS_NIVEL "
                                                "where NV_NIVEL = :N and NV_REGISTRO <> :K order by NV_REGISTRO"),
                                 {{QStringLiteral("N"), nivel}, {QStringLiteral("K"), excetoRegistro}});
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

void moverPara(int registro, int nivel)
{
    writeStatement(QStringLiteral("update PEDIDOVENDAS_NIVEL set NV_NIVEL = :N where NV_REGISTRO = :K"),
                   {{QStringLiteral("N"), nivel}, {QStringLiteral("K"), registro}});
}

// The level at `de` goes to `para`, and the one standing at `para` takes `de`.
void trocar(const Vizinho& atual, int para)
{
    db::UnitOfWork work;
    const std::optional<int> outro = registroNoNivel(para, atual.registro);
    moverPara(atual.registro, para);
    if (outro)
        moverPara(*outro, atual.nivel);
    work.commit();
}

}  // namespace

int ApprovalLevels::proximoNivel()
{
    const QVariant v =
        readValue(QStringLiteral("select max(NV_NIVEL) from PEDIDOVENDAS_NIVEL where NV_TIPO = 'M' and NV_NIVEL < 99"));
    return (v.isNull() ? 0 : v.toInt()) + 1;
}

ApprovalLevel ApprovalLevels::novoNivel()
{
    ApprovalLevel n;
    n.nivel = proximoNivel();
    n.tipo = QStringLiteral("M");
    return n;
}

std::optional<ApprovalLevel> ApprovalLevels::lerNivel(int registro)
{
    const OrderRow r =
        readRow(QStringLiteral("select * from PEDIDOVENDAS_NIVEL where NV_REGISTRO = :K"), chave(registro));
    if (r.isEmpty())
        return std::nullopt;
    ApprovalLevel n;
    n.registro = integerOf(r, QStringLiteral("NV_REGISTRO"));
    n.nivel = integerOf(r, QStringLiteral("NV_NIVEL"));
    n.descricao = textOf(r, QStringLiteral("NV_DESCRICAO")).trimmed();
    n.tipo = textOf(r, QStringLiteral("NV_TIPO")).trimmed();
    n.enviaEmail = marcado(r, "NV_ENVIAEMAIL");
    n.emailCliente = marcado(r, "NV_ENVIAEMAIL_CLIENTE");
    n.emailVendedor = marcado(r, "NV_ENVIAEMAIL_VENDEDOR");
    n.emailGerente = marcado(r, "NV_ENVIAEMAIL_GERENTE");
    n.emailOutros = marcado(r, "NV_ENVIAEMAIL_OUTROS");
    n.emailsOutros = textOf(r, QStringLiteral("NV_EMAIL_OUTROS"));
    n.mensagem = textOf(r, QStringLiteral("NV_MENSAGEMEMAIL"));
    const bool fixo = nivelFixo(n.nivel);
    n.liberaFinanceiro = !fixo && marcado(r, "NV_LIBERA_FINANCEIRO");
    n.reservaEstoque = !fixo && marcado(r, "NV_RESERVA_ESTOQUE");
    return n;
}

QList<ApprovalLevel> ApprovalLevels::todos()
{
    QList<ApprovalLevel> r;
    for (const OrderRow& row : readRows(QStringLiteral("select NV_REGISTRO from PEDIDOVENDAS_NIVEL order by NV_NIVEL, "
                                                       "NV_REGISTRO")))
        if (const std::optional<ApprovalLevel> n = lerNivel(integerOf(row, QStringLiteral("NV_REGISTRO"))))
            r << *n;
    return r;
}

std::optional<QString> ApprovalLevels::validar(const ApprovalLevel& nivel)
{
    if (nivel.descricao.trimmed().isEmpty())
        return QStringLiteral("Informe a descrição do nível.");
    return std::nullopt;
}

int ApprovalLevels::gravar(const ApprovalLevel& entrada)
{
    ApprovalLevel n = entrada;
    if (nivelFixo(n.nivel)) {
        n.liberaFinanceiro = false;
        n.reservaEstoque = false;
        if (n.registro > 0)
            if (const std::optional<ApprovalLevel> gravado = lerNivel(n.registro))
                n.descricao = gravado->descricao;
    }
    if (!n.enviaEmail)
        aplicarEnvioEmail(n, false);
    QVariantMap p{{QStringLiteral("NIVEL"), n.nivel},
                  {QStringLiteral("DESCRICAO"), n.descricao.trimmed()},
                  {QStringLiteral("TIPO"), n.tipo.isEmpty() ? QStringLiteral("M") : n.tipo},
                  {QStringLiteral("EM"), sn(n.enviaEmail)},
                  {QStringLiteral("EC"), sn(n.emailCliente)},
                  {QStringLiteral("EV"), sn(n.emailVendedor)},
                  {QStringLiteral("EG"), sn(n.emailGerente)},
                  {QStringLiteral("EO"), sn(n.emailOutros)},
                  {QStringLiteral("OUTROS"), n.emailsOutros},
                  {QStringLiteral("MSG"), n.mensagem},
                  {QStringLiteral("LF"), sn(n.liberaFinanceiro)},
                  {QStringLiteral("RE"), sn(n.reservaEstoque)}};
    db::UnitOfWork work;
    int registro = n.registro;
    if (registro <= 0)
        registro = readValue(QStringLiteral("select gen_id(GEN_PEDIDOVENDAS_NIVEL, 1) from RDB$DATABASE")).toInt();
    p.insert(QStringLiteral("K"), registro);
    writeStatement(QStringLiteral("update or insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, "
                                  "NV_TIPO, NV_ENVIAEMAIL, NV_ENVIAEMAIL_CLIENTE, NV_ENVIAEMAIL_VENDEDOR, "
                                  "NV_ENVIAEMAIL_GERENTE, NV_ENVIAEMAIL_OUTROS, NV_EMAIL_OUTROS, NV_MENSAGEMEMAIL, "
                                  "NV_LIBERA_FINANCEIRO, NV_RESERVA_ESTOQUE) values (:K, :NIVEL, :DESCRICAO, :TIPO, "
                                  ":EM, :EC, :EV, :EG, :EO, :OUTROS, :MSG, :LF, :RE) matching (NV_REGISTRO)"),
                   p);
    work.commit();
    return registro;
}

bool ApprovalLevels::excluir(int registro)
{
    const std::optional<Vizinho> n = nivelDe(registro);
    if (!n || nivelFixo(n->nivel))
        return false;
    db::UnitOfWork work;
    writeStatement(QStringLiteral("delete from PEDIDOVENDAS_NIVEL where NV_REGISTRO = :K"), chave(registro));
    work.commit();
    return true;
}

void ApprovalLevels::aplicarEnvioEmail(ApprovalLevel& nivel, bool enviar)
{
    nivel.enviaEmail = enviar;
    if (!enviar) {
        nivel.emailCliente = false;
        nivel.emailVendedor = false;
        nivel.emailGerente = false;
        nivel.emailOutros = false;
    }
}

bool ApprovalLevels::subir(int registro)
{
    const std::optional<Vizinho> n = nivelDe(registro);
    if (!n || n->nivel <= 1 || n->nivel >= 99)
        return false;
    trocar(*n, n->nivel - 1);
    return true;
}

bool ApprovalLevels::descer(int registro)
{
    const std::optional<Vizinho> n = nivelDe(registro);
    if (!n || n->nivel <= 0)
        return false;
    // The next level of the chain as the list shows it.
    const QVariant proximo =
        readValue(QStringLiteral("select first 1 NV_NIVEL from PEDIDOVENDAS_NIVEL where NV_NIVEL > :N "
                                 "or (NV_NIVEL = :N and NV_REGISTRO > :K) order by NV_NIVEL, NV_REGISTRO"),
                  {{QStringLiteral("N"), n->nivel}, {QStringLiteral("K"), registro}});
    if (proximo.isNull() || proximo.toInt() >= 99)
        return false;
    trocar(*n, n->nivel + 1);
    return true;
}

}  // namespace kv::sales
