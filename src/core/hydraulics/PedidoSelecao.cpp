#include "hydraulics/PedidoSelecao.h"

#include "db/Sql.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <utility>

namespace vortiga::hidraulica {

CampoSelecao campoSelecao(const QString& nome)
{
    static const std::pair<const char*, CampoSelecao> kCampos[] = {
        {"modelo", CampoSelecao::Modelo},
        {"vazao", CampoSelecao::Vazao},
        {"altura", CampoSelecao::Altura},
        {"npshDisponivel", CampoSelecao::NpshDisponivel},
        {"temperatura", CampoSelecao::Temperatura},
        {"pressaoSuccao", CampoSelecao::PressaoSuccao},
        {"densidade", CampoSelecao::Densidade},
        {"viscosidade", CampoSelecao::Viscosidade},
        {"rotacao", CampoSelecao::Rotacao},
        {"profundidadePoco", CampoSelecao::ProfundidadePoco},
        {"frequencia", CampoSelecao::Frequencia},
        {"padraoUnitario", CampoSelecao::PadraoUnitario},
        {"combMatl", CampoSelecao::CombMatl},
    };
    for (const auto& [texto, campo] : kCampos)
        if (nome == QLatin1String(texto))
            return campo;
    return CampoSelecao::Nenhum;
}

namespace {

// A figure of the duty point as the selection and the line take it: the number the one reader of
// typed numbers read from the text (in the interface language's format, "1.200" one thousand two
// hundred in Portuguese). A text the selection and the line read as the same number stays as shown
// ("50,000"); one they would read otherwise ("1.200", "1,200" in English) is written without
// thousands separators. An empty text stays empty, and a text the reader refuses stays as typed, for
// the run to refuse it by name.
QString lido(const PontoTrabalho& ponto, CampoPonto c)
{
    const QString t = ponto.texto(c);
    const numero::Leitura l = numero::le(t, PontoTrabalho::campoNumero(c));
    if (!l.lido() || !l.valor || lerNumeroFinito(t.trimmed()) == l.valor)
        return t;
    return numero::mostra(*l.valor);
}

} // namespace

void pontoNaEntrada(const PontoTrabalho& ponto, EntradaSelecao& e)
{
    e.padraoUnitario = ponto.padrao();
    e.vazao = lido(ponto, CampoPonto::Vazao);
    e.altura = lido(ponto, CampoPonto::Altura);
    e.npshDisponivel = lido(ponto, CampoPonto::Npsh);
    e.temperatura = lido(ponto, CampoPonto::Temperatura);
    e.pressaoSuccao = lido(ponto, CampoPonto::PressaoSuc);
    e.densidade = lido(ponto, CampoPonto::Densidade);
    e.viscosidade = lido(ponto, CampoPonto::Viscosidade);
}

QString viscosidadeDaAgua(bool ssu)
{
    return ssu ? QStringLiteral("31") : QStringLiteral("1");
}

SelecaoPedida pedeSelecao(const QSqlDatabase& db, EntradaSelecao e)
{
    SelecaoPedida p;
    // An NPSH available never typed counts as the default of its field, as when it is left empty.
    const bool semNpsh = e.npshDisponivel.trimmed().isEmpty();
    if (semNpsh)
        e.npshDisponivel = QString::fromLatin1(kNpshPadrao);
    // So does a viscosity never typed: water's in the unit chosen, which the line then stores
    // (never 0, never 1 SSU).
    const bool semViscosidade = e.viscosidade.trimmed().isEmpty();
    if (semViscosidade)
        e.viscosidade = viscosidadeDaAgua(e.viscosidadeSSU);

    try {
        p.resultado = executaSelecao(db, e);
    } catch (const db::DbError& err) {
        p.resultado = ResultadoSelecao{};
        p.resultado.mensagem = err.aviso();
    }
    const ResultadoSelecao& r = p.resultado;
    p.ok = r.ok;
    if (!r.ok) {
        p.campo = campoSelecao(r.campo);
        p.falha = r.mensagem.vazia() ? Mensagem("A seleção não pôde ser feita.") : r.mensagem;
        p.entrada = std::move(e);
        return p;
    }

    // The values the run used are those shown.
    if (e.rotacao.trimmed().isEmpty())
        p.mostrar.rotacao = QString::fromLatin1(kRotacaoPadrao);
    // A speed of 0 ran at the catalogue speed: that speed is shown and goes on with the line.
    if (r.rotacaoDoCatalogo && r.Rotacao_Digitada > 0) {
        e.rotacao = QString::number(r.Rotacao_Digitada);
        p.mostrar.rotacao = e.rotacao;
    }
    if (e.profundidadePoco.trimmed().isEmpty())
        p.mostrar.profundidadePoco = QString::fromLatin1(kProfundidadePadrao);
    if (semNpsh)
        p.mostrar.npshDisponivel = e.npshDisponivel;
    if (semViscosidade)
        p.mostrar.viscosidade = e.viscosidade;
    p.entrada = std::move(e);

    const std::vector<const Candidato*> aceitos = r.aceitos();
    if (!aceitos.empty())
        for (size_t i = 0; i < r.linhas.size(); ++i)
            if (&r.linhas[i] == aceitos.front()) {
                p.candidato = static_cast<int>(i);
                break;
            }
    return p;
}

FalhaAssociacao checaAssociacao(const QString& associadas, const QString& quantidade)
{
    if (associadas.trimmed().isEmpty())
        return FalhaAssociacao::Nenhuma;
    const std::optional<int> n = lerInteiro(associadas);
    if (!n)
        return FalhaAssociacao::AssociadasNaoInteiro;
    const std::optional<int> q = lerInteiro(quantidade);
    if (!q)
        return FalhaAssociacao::QuantidadeNaoInteiro;
    if (*n > *q || *n == 1)
        return FalhaAssociacao::NumeroInvalido;
    return FalhaAssociacao::Nenhuma;
}

Mensagem naoInteiro(const QString& texto) { return Mensagem("\"%1\" não é um número inteiro válido.").arg(texto); }

Mensagem mensagemAssociacao(FalhaAssociacao falha, const QString& texto)
{
    switch (falha) {
    case FalhaAssociacao::Nenhuma: return {};
    case FalhaAssociacao::AssociadasNaoInteiro:
    case FalhaAssociacao::QuantidadeNaoInteiro: return naoInteiro(texto);
    case FalhaAssociacao::NumeroInvalido: return Mensagem("Número de bombas associadas inválido.");
    }
    return {};
}

} // namespace vortiga::hidraulica
