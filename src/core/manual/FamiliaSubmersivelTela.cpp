// The sections the submersible pump screens share.
#include "manual/FamiliaSubmersivelTela.h"
#include "units/Unidades.h"

namespace vortiga::manual::submersivel::tela {

// Fills in the identity of the screen and the name of one button, and nothing else. Pages are not
// added here, so the caller has to attach them to the returned value.
Descritor descritor(QChar letra, const QString& nomeForma, const QString& nomePaginas, const QString& titulo)
{
    Descritor d;
    d.letra = letra;
    d.nomeForma = nomeForma;
    d.nomePaginas = nomePaginas;
    d.titulo = titulo;
    d.botaoFatorDesc = QStringLiteral("Button2");
    return d;
}

// Takes the control list by value and moves it into the page, so a caller that is done with its
// list can hand it over without a copy. The first and last field names are stored as given, with
// no check that they occur in the list.
Pagina pagina(const QString& nome, const QString& titulo, Controles controles, const QString& primeiroCampo,
              const QString& ultimoCampo)
{
    Pagina p;
    p.nome = nome;
    p.titulo = titulo;
    p.controles = std::move(controles);
    p.primeiroCampo = primeiroCampo;
    p.ultimoCampo = ultimoCampo;
    return p;
}

Controles liquidoVazaoAltura()
{
    // The liquid combo gets an empty list here, whereas cbFrequencia is given its two values, 50
    // and 60, in code.
    return {
        combo(QStringLiteral("cbLiquido_Bombear"), QStringLiteral("Líquido"), {}, true, kLiquido),
        edit(QStringLiteral("eVazao_Nominal"), QStringLiteral("Vazão"), 0, QStringLiteral("m3/h"), QStringLiteral("lblQ1")),
        edit(QStringLiteral("eAltura_Manometrica_Total"), QStringLiteral("AMT"), 0, QStringLiteral("mca"),
             QStringLiteral("lblH1")),
    };
}

Controle temperatura()
{
    // The unit is a named constant rather than a literal, so QStringLiteral cannot wrap it;
    // fromUtf8 converts it at run time and keeps any non-ASCII character intact.
    return edit(QStringLiteral("eTemperatura_Operacao"), QStringLiteral("Temperatura"), 0, QString::fromUtf8(kUnidadeTemperatura));
}

Controle pesoEspecifico()
{
    return edit(QStringLiteral("ePeso_Especifico"), QStringLiteral("Peso Específico"), 0, QStringLiteral("kg/dm3"),
                QStringLiteral("lblPE1"));
}

Controle rotacao()
{
    return edit(QStringLiteral("eRotacao_Nominal"), QStringLiteral("Velocidade"), 0, QStringLiteral("rpm"));
}

Controle viscosidade()
{
    return edit(QStringLiteral("eViscosidade"), QStringLiteral("Viscosidade"), 0, QStringLiteral("cSt"));
}

Controles motorFrequenciaObservacao()
{
    // direita wraps the motor and frequency controls one by one because the observation field must
    // stay out of it.
    return {
        direita(edit(QStringLiteral("eMotor_Recomendado"), QStringLiteral("Motor  Recomendado"), 0, QStringLiteral("CV"),
                     QStringLiteral("lblP2"))),
        direita(combo(QStringLiteral("cbFrequencia"), QStringLiteral("Frequência"),
                      {QStringLiteral("50"), QStringLiteral("60")}, true, 2, QStringLiteral("Hz"))),
        edit(QStringLiteral("eObs1"), QStringLiteral("Observação"), kObservacao),
    };
}

Pagina paginaMateriais(const Controles& mais)
{
    Controle comb = combo(QStringLiteral("cbComb_Matls"), QStringLiteral("Variação"), {}, true, 10);
    // The flag is set on a named copy before the list is joined; changing comb afterwards would
    // not reach the copy held in controles.
    comb.temReacao = true;
    const Controles controles = junta(comb,
                                      edit(QStringLiteral("eMatl_Corpo_Subvel"), QStringLiteral("Corpo Bomba / Motor"), kMaterial),
                                      edit(QStringLiteral("eMatl_Rotor_Bomba_Subvel"), QStringLiteral("Rotor"), kMaterial),
                                      edit(QStringLiteral("eMatl_Eixo_Subvel"), QStringLiteral("Eixo da Bomba"), kMaterial), mais);
    // The page's last field is read from the joined list, so it follows whatever the caller adds
    // through mais. The list is passed as a copy on purpose: argument evaluation order is not
    // fixed, and moving it in the same call could empty it before back() is read.
    return pagina(QStringLiteral("tsMateriais"), QStringLiteral("Materiais"), controles, QStringLiteral("cbComb_Matls"),
                  controles.back().nome);
}

// Builds the four control names from peca, so its spelling must match the field names used
// elsewhere. With "Succao" the prefix is "Flange_Succao_", giving eFlange_Succao_Diam_Subvel for
// the diameter and cbFlange_Succao_Posicao_Subvel for the position.
Controles flange(const QString& peca, const QString& rotulo)
{
    const QString prefixo = QStringLiteral("Flange_") + peca + QLatin1Char('_');
    // One label, "Norma / Classe / Posição", covers three controls, which is why the class edit
    // has an empty label. Keep these three in this order, or the label no longer describes them.
    return {
        edit(QLatin1Char('e') + prefixo + QStringLiteral("Diam_Subvel"), rotulo, kDiametro),
        edit(QLatin1Char('e') + prefixo + QStringLiteral("Norma_Subvel"), QStringLiteral("Norma / Classe / Posição"), kNorma),
        mesma(edit(QLatin1Char('e') + prefixo + QStringLiteral("Classe_Subvel"), {}, kNorma)),
        posicao(QStringLiteral("cb") + prefixo + QStringLiteral("Posicao_Subvel")),
    };
}

Controles dadosConstrutivos()
{
    // A label with slashes names its own control and the unlabelled mesma ones after it, in order:
    // "Rotor Tipo / Entrada / Montagem" covers eRotor_Tipo_Con, eRotor_Entrada and
    // eRotor_Montagem. Inserting a control inside such a group would shift the meaning of the
    // label.
    return direita(Controles{
        fixo(QStringLiteral("eCarcaca_Tipo"), QStringLiteral("Carcaça Bipartida / Montagem")),
        mesma(fixo(QStringLiteral("eCarcaca_Montagem"), {})),
        fixo(QStringLiteral("eRotor_Tipo_Con"), QStringLiteral("Rotor Tipo / Entrada / Montagem")),
        mesma(fixo(QStringLiteral("eRotor_Entrada"), {})),
        mesma(fixo(QStringLiteral("eRotor_Montagem"), {})),
        fixo(QStringLiteral("eMancais_Tipo"), QStringLiteral("Mancais Tipo / Lubrificação")),
        mesma(fixo(QStringLiteral("eMancais_Lubrificacao"), {})),
        fixo(QStringLiteral("eNum_Estagios_Con"), QStringLiteral("Número de Estágios")),
        fixo(QStringLiteral("eSentido_Rotacao"), QStringLiteral("Sentido de Rotação")),
    });
}

Pagina paginaEscopo(Controles controles)
{
    // Both field names are left empty, so this page names no first or last field.
    return pagina(QStringLiteral("tsEscopo"), QStringLiteral("Escopo de Fornecimento"), std::move(controles), {}, {});
}

Controles bombaMotor()
{
    // Both boxes pass false explicitly, while the other check boxes in these sections rely on
    // caixa's default for that argument.
    return {
        caixa(QStringLiteral("cbxBomba"), QStringLiteral("Bomba"), false),
        caixa(QStringLiteral("cbxMotor"), QStringLiteral("Motor"), false),
    };
}

Controles cabo()
{
    // The check box comes first and its detail fields follow, the same pairing that ItemCaixa
    // describes with caixa and detalhes. Names are plain strings there too, so the compiler will
    // not notice a rename made on one side only.
    return {
        caixa(QStringLiteral("cbxCabo"), QStringLiteral("Cabo Elétrico")),
        edit(QStringLiteral("eCaboComp"), QStringLiteral("Comprimento"), kAtributo),
        edit(QStringLiteral("eCaboBit"), QStringLiteral("Bitola"), kAtributo),
        edit(QStringLiteral("eCaboDia"), QStringLiteral("Diâmetro"), kAtributo),
    };
}

Controles mangueira()
{
    return {
        caixa(QStringLiteral("cbxMangueira"), QStringLiteral("Mangueira")),
        edit(QStringLiteral("eMangComp"), QStringLiteral("Comprimento"), kAtributo),
        edit(QStringLiteral("eMangDia"), QStringLiteral("Diâmetro"), kAtributo),
        edit(QStringLiteral("eMangMat"), QStringLiteral("Material"), kAtributo),
    };
}

// Returns the same five controls either way; only the place of the power field changes. With true
// the order is box, brand, power, voltage, current; with false it is box, brand, voltage, current,
// power.
Controles chavePartida(bool potenciaAposMarca)
{
    const Controle potencia =
        edit(QStringLiteral("eChavePPot"), QStringLiteral("Potência"), kAtributo, QStringLiteral("CV"), QStringLiteral("lblP3"));
    Controles cs{
        caixa(QStringLiteral("cbxChavePartida"), QStringLiteral("Chave de Partida")),
        edit(QStringLiteral("eChavePMar"), QStringLiteral("Marca"), kAtributo),
        edit(QStringLiteral("eChavePTen"), QStringLiteral("Tensão"), kAtributo),
        edit(QStringLiteral("eChavePAmp"), QStringLiteral("Corrente"), kAtributo),
    };
    // Index 0 is the check box and index 1 the brand, so begin() + 2 lands right after the brand.
    // Adding a control ahead of the brand means adjusting this offset.
    if (potenciaAposMarca)
        cs.insert(cs.begin() + 2, potencia);
    else
        cs.push_back(potencia);
    return direita(std::move(cs));
}

Controles chaveBoia()
{
    // eChaveBTem is the temperature and eChaveBTen the voltage; the names differ only in the last
    // letter and are easily swapped.
    return direita(Controles{
        caixa(QStringLiteral("cbxChaveBoia"), QStringLiteral("Chave Bóia")),
        edit(QStringLiteral("eChaveBMar"), QStringLiteral("Marca"), kAtributo),
        edit(QStringLiteral("eChaveBTem"), QStringLiteral("Temperatura"), kAtributo),
        edit(QStringLiteral("eChaveBTen"), QStringLiteral("Tensão"), kAtributo),
        edit(QStringLiteral("eChaveBAmp"), QStringLiteral("Corrente"), kAtributo),
    });
}

Controles pinturaDesenhosTestes()
{
    // These three items consist of a check box alone, with no detail edits to go with them.
    return direita(Controles{
        caixa(QStringLiteral("cbxPintura"), QStringLiteral("Pintura Especial")),
        caixa(QStringLiteral("cbxDesenhos"), QStringLiteral("Desenhos")),
        caixa(QStringLiteral("cbxTestes"), QStringLiteral("Testes")),
    });
}

} // namespace vortiga::manual::submersivel::tela
