#include "purchasing/forms/PainelFiltroPedidos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/forms/CamposCompras.h"
#include "ui/ExitCheckScope.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/LongCodeRefusal.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace kv::purchasing {

namespace {

void somenteDigitos(QLineEdit* e)
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
}

QString textoData(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString seisDigitos(const QString& numero)
{
    const QString t = numero.trimmed();
    return t.isEmpty() || t.size() >= 6 ? t : PreencherZerosEsquerda(t, 6);
}

}  // namespace

PainelFiltroPedidos::PainelFiltroPedidos(bool comProduto, QWidget* parent)
    : QGroupBox(QStringLiteral(" Filtro de Pesquisa "), parent), comProduto_(comProduto)
{
    setObjectName(QStringLiteral("GbFiltro"));
    auto* g = new QGridLayout(this);
    EdEmpresa = campoCompras(this, "EdEmpresa", 60);
    EdNomeEmpresa = campoCompras(this, "EdNomeEmpresa", 0, true);
    EdComprador = campoCompras(this, "EdComprador", 60);
    EdNomeComprador = campoCompras(this, "EdNomeComprador", 0, true);
    EdFornecedor = campoCompras(this, "EdFornecedor", 70);
    EdNomeFornecedor = campoCompras(this, "EdNomeFornecedor", 0, true);
    for (QLineEdit* e : {EdEmpresa, EdComprador, EdFornecedor})
        somenteDigitos(e);
    const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> codigos[] = {
        {"Filial", {EdEmpresa, EdNomeEmpresa}},
        {"Comprador", {EdComprador, EdNomeComprador}},
        {"Fornecedor", {EdFornecedor, EdNomeFornecedor}},
        {"Produto", {nullptr, nullptr}}};
    int linha = 0;
    for (const auto& [rotulo, campos] : codigos) {
        auto [codigo, nome] = campos;
        if (!codigo) {
            if (!comProduto_)
                continue;
            EdProduto = codigo = campoCompras(this, "EdProduto", 110);
            EdNomeProduto = nome = campoCompras(this, "EdNomeProduto", 0, true);
        }
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), this), linha, 0);
        g->addWidget(codigo, linha, 1);
        g->addWidget(nome, linha, 2, 1, 3);
        ++linha;
    }
    EdEmissaoInicial = campoCompras(this, "EdEmissaoInicial", 90);
    EdEmissaoFinal = campoCompras(this, "EdEmissaoFinal", 90);
    EdPrevisaoInicial = campoCompras(this, "EdPrevisaoInicial", 90);
    EdPrevisaoFinal = campoCompras(this, "EdPrevisaoFinal", 90);
    EdPedidoInicial = campoCompras(this, "EdPedidoInicial", 90);
    EdPedidoFinal = campoCompras(this, "EdPedidoFinal", 90);
    somenteDigitos(EdPedidoInicial);
    somenteDigitos(EdPedidoFinal);
    const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> faixas[] = {
        {" Data da Emissão ", {EdEmissaoInicial, EdEmissaoFinal}},
        {" Data da Previsão de Entrega ", {EdPrevisaoInicial, EdPrevisaoFinal}},
        {" Pedido ", {EdPedidoInicial, EdPedidoFinal}}};
    int coluna = 5;
    for (const auto& [rotulo, campos] : faixas) {
        auto* grupo = new QGroupBox(QString::fromUtf8(rotulo), this);
        auto* gg = new QGridLayout(grupo);
        gg->addWidget(new QLabel(QStringLiteral("Inicial"), grupo), 0, 0);
        gg->addWidget(campos.first, 0, 1);
        gg->addWidget(new QLabel(QStringLiteral("Final"), grupo), 1, 0);
        gg->addWidget(campos.second, 1, 1);
        campos.first->setParent(grupo);
        campos.second->setParent(grupo);
        g->addWidget(grupo, 0, coluna++, linha, 1);
    }
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
}

void PainelFiltroPedidos::IniciarEmissao(const QDate& hoje)
{
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    EdEmissaoInicial->setText(textoData(primeiro));
    EdEmissaoFinal->setText(textoData(primeiro.addMonths(1).addDays(-1)));
}

bool PainelFiltroPedidos::Ler(FiltroPedidos& f)
{
    QLineEdit* campo = nullptr;
    try {
        const auto data = [&](QLineEdit* e, const char* rotulo) {
            campo = e;
            return lerDataCampo(e->text(), QString::fromUtf8(rotulo)).date();
        };
        const auto numero = [&](QLineEdit* e) {
            campo = e;
            return lerInteiroCampo(e->text(), QStringLiteral("Pedido"));
        };
        f = FiltroPedidos();
        f.emissaoInicio = data(EdEmissaoInicial, "Data da Emissão");
        f.emissaoFim = data(EdEmissaoFinal, "Data da Emissão");
        f.previsaoInicio = data(EdPrevisaoInicial, "Data da Previsão de Entrega");
        f.previsaoFim = data(EdPrevisaoFinal, "Data da Previsão de Entrega");
        f.numeroInicio = numero(EdPedidoInicial);
        f.numeroFim = numero(EdPedidoFinal);
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        campo->setFocus();
        return false;
    }
    // A company typed too long and never left is refused here, as leaving it would.
    if (ui::recusarCodigoLongo(EdEmpresa, QStringLiteral("Empresa"), 4, QStringLiteral("AVISO"))) {
        EdNomeEmpresa->clear();
        return false;
    }
    f.empresa = EdEmpresa->text().trimmed();
    f.comprador = EdComprador->text().trimmed();
    const QString reduzido = EdFornecedor->text().trimmed();
    int cfcodigo = 0;
    QString nome;
    // By key where the supplier was found; an unknown code still filters,
    // by itself, and finds nothing.
    if (comProduto_ && !reduzido.isEmpty() && FornecedorDoFiltro(reduzido, cfcodigo, nome))
        f.CFCODIGO = cfcodigo;
    else
        f.fornecedorReduzido = reduzido;
    if (comProduto_) {
        QString descricao;
        int produto = 0;
        if (ProdutoDoFiltro(EdProduto->text(), produto, descricao))
            f.PR_REGISTRO = produto;
    }
    return true;
}

bool PainelFiltroPedidos::SairCampo(QLineEdit* campo)
{
    const QString valor = campo->text().trimmed();
    const auto recusar = [&](const char* mensagem, QLineEdit* nome, bool limparCodigo) {
        if (limparCodigo)
            campo->clear();
        nome->clear();
        Aviso(QString::fromUtf8(mensagem));
        campo->setFocus();
        return false;
    };
    if (campo == EdEmpresa) {
        if (valor.isEmpty()) {
            EdNomeEmpresa->clear();
            return true;
        }
        if (ui::recusarCodigoLongo(EdEmpresa, QStringLiteral("Empresa"), 4, QStringLiteral("AVISO"))) {
            EdNomeEmpresa->clear();
            return false;
        }
        QString codigo, nome;
        if (!EmpresaDoFiltro(valor, codigo, nome))
            return recusar("A Empresa informada é inválida!", EdNomeEmpresa, true);
        EdEmpresa->setText(codigo);
        EdNomeEmpresa->setText(nome);
    } else if (campo == EdComprador) {
        QString nome;
        if (valor.isEmpty())
            EdNomeComprador->clear();
        else if (!CompradorDoFiltro(valor, nome))
            return recusar("O Comprador informado é inválido!!!", EdNomeComprador, false);
        else
            EdNomeComprador->setText(nome);
    } else if (campo == EdFornecedor) {
        int cfcodigo = 0;
        QString nome;
        if (valor.isEmpty())
            EdNomeFornecedor->clear();
        else if (!FornecedorDoFiltro(valor, cfcodigo, nome))
            return recusar("O Fonecedor informado é inválido!!!", EdNomeFornecedor, false);
        else
            EdNomeFornecedor->setText(nome);
    } else if (campo == EdProduto) {
        int registro = 0;
        QString nome;
        if (valor.isEmpty())
            EdNomeProduto->clear();
        else if (!ProdutoDoFiltro(valor, registro, nome))
            return recusar("O Produto informado é inváldido!!!", EdNomeProduto, false);
        else
            EdNomeProduto->setText(nome);
    } else if (campo == EdEmissaoInicial || campo == EdPrevisaoInicial) {
        QLineEdit* final = campo == EdEmissaoInicial ? EdEmissaoFinal : EdPrevisaoFinal;
        if (final->text().trimmed().isEmpty())
            final->setText(campo->text());
    } else if (campo == EdPedidoInicial) {
        campo->setText(seisDigitos(valor));
        if (!valor.isEmpty())
            EdPedidoFinal->setText(campo->text());
    } else if (campo == EdPedidoFinal) {
        campo->setText(seisDigitos(valor));
    }
    return true;
}

void PainelFiltroPedidos::Pesquisar(QLineEdit* campo)
{
    QString codigo, registro;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    if (campo == EdEmpresa) {
        ui::PesquisaEmpresa(QString(), codigo, registro);
    } else if (campo == EdComprador) {
        ui::PesquisaComprador(QString(), codigo, empresa, registro);
    } else if (campo == EdFornecedor) {
        users::loggedUser().dados().SetEmpresaFornecedor(true);
        ui::PesquisaFornecedorReduzido(QString(), codigo, empresa, registro);
    } else if (campo == EdProduto) {
        users::loggedUser().dados().SetEmpresaProduto(true);
        ui::PesquisaProduto(QString(), codigo, QString(), empresa, QString(), registro);
    } else {
        return;
    }
    if (codigo.trimmed().isEmpty())
        return;
    campo->setText(codigo.trimmed());
    SairCampo(campo);
}

bool PainelFiltroPedidos::eventFilter(QObject* watched, QEvent* event)
{
    auto* campo = qobject_cast<QLineEdit*>(watched);
    if (campo && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_F2) {
            Pesquisar(campo);
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    if (campo && event->type() == QEvent::FocusOut && !campo->isReadOnly() && !ui::IgnorarValidacao(campo)) {
        ui::ExitCheckScope escopo;
        if (!escopo.nested())
            SairCampo(campo);
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace kv::purchasing
