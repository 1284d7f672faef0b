#include "finance/collection/TgbTitulo.h"

#include "common/Formatting.h"
#include "finance/collection/BankModule.h"

namespace kv::finance_collection {

void TgbBanco::setCodigo(const QString& codigo)
{
    const QString t = codigo.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    codigo_ = (t.isEmpty() || (ok && n == 0)) ? QString() : (ok ? StrZero(n, 3) : t);
}

TgbTitulo::TgbTitulo()
{
    LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
}

QString TgbTitulo::CalcularDigitoNossoNumero() const
{
    return BankModules::exigir(Cedente.ContaBancaria.Banco.Codigo()).CalcularDigitoNossoNumero(*this);
}

QString TgbTitulo::CodigoBarras() const
{
    const BankModule& modulo = BankModules::exigir(Cedente.ContaBancaria.Banco.Codigo());
    PartesCodigoBarras partes;
    partes.banco = Cedente.ContaBancaria.Banco.Codigo().toInt();
    partes.vencimento = DataVencimento;
    partes.valor = ValorDocumento;
    partes.campoLivre = modulo.CampoLivre(*this);
    return MontarCodigoBarras(partes);
}

QString TgbTitulo::LinhaDigitavel() const
{
    const BankModule& modulo = BankModules::exigir(Cedente.ContaBancaria.Banco.Codigo());
    return MontarLinhaDigitavel(CodigoBarras(), modulo.estiloLinhaDigitavel());
}

void TgbTitulo::Limpar()
{
    Cedente = TgbCedente();
    Sacado = TgbPessoa();
    Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    Instrucoes.clear();
    ValorDocumento = ValorDesconto = ValorMoraJuros = ValorMulta = Decimal();
    NossoNumero.clear();
    SeuNumero.clear();
    TipoMulta.clear();
}

}  // namespace kv::finance_collection
