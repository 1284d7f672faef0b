#pragma once

#include <QList>
#include <QString>

#include <optional>

// The chain of approval levels of sales orders (PEDIDOVENDAS_NIVEL): levels
// 1 to 98 are the users' own; 0 (quotes) and 99 (invoiced orders) belong to
// the system and keep their description and release flags.
namespace kv::sales {

struct ApprovalLevel {
    int registro = 0;  // NV_REGISTRO; 0 for a new level
    int nivel = 0;     // NV_NIVEL
    QString descricao;
    QString tipo = QStringLiteral("M");
    bool enviaEmail = false;
    bool emailCliente = false, emailVendedor = false, emailGerente = false, emailOutros = false;
    QString emailsOutros;  // addresses separated by ';'
    QString mensagem;
    bool liberaFinanceiro = false;
    bool reservaEstoque = false;
};

class ApprovalLevels {
public:
    // Levels 0 and 99.
    static bool nivelFixo(int nivel) { return nivel <= 0 || nivel >= 99; }

    // The level a new one gets: the highest of kind 'M' below 99 plus 1 (1 for
    // none); the fixed level 99 never pushes a new one past the chain's end.
    static int proximoNivel();
    // A new level at the end of the chain, kind 'M', both release flags off.
    static ApprovalLevel novoNivel();

    static std::optional<ApprovalLevel> lerNivel(int registro);
    // Every level by NV_NIVEL, as the "Ordem" tab lists them.
    static QList<ApprovalLevel> todos();

    // "Informe a descrição do nível." for a blank description.
    static std::optional<QString> validar(const ApprovalLevel& nivel);
    // Inserts or updates in one transaction and answers the key. A fixed
    // level keeps its stored description and its release flags stay off.
    static int gravar(const ApprovalLevel& nivel);
    // Deletes a level from 1 to 98; a fixed level is left alone (false).
    static bool excluir(int registro);

    // Unchecking "Enviar e-mail?" clears the four recipients.
    static void aplicarEnvioEmail(ApprovalLevel& nivel, bool enviar);

    // Swaps a level with its neighbour in one transaction; a failure leaves
    // every level as it was. Up: a level n with 1 < n < 99 becomes n - 1 and
    // the level at n - 1, when there is one, becomes n. Down: when n > 0 and
    // the next level in the chain is below 99, n becomes n + 1 and the level
    // at n + 1, when there is one, becomes n. Answers whether anything moved.
    static bool subir(int registro);
    static bool descer(int registro);
};

}  // namespace kv::sales
