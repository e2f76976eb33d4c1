<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name></name>
    <message id="DirectionsUnitHour">
        <source>DirectionsUnitHour</source>
        <translation>time</translation>
    </message>
    <message id="DirectionsUnitHours">
        <source>DirectionsUnitHours</source>
        <translation>timer</translation>
    </message>
    <message id="DirectionsUnitAnd">
        <source>DirectionsUnitAnd</source>
        <translation> og </translation>
    </message>
    <message id="DirectionsUnitMinute">
        <source>DirectionsUnitMinute</source>
        <translation>minutt</translation>
    </message>
    <message id="DirectionsUnitMinutes">
        <source>DirectionsUnitMinutes</source>
        <translation>minutter</translation>
    </message>
    <message id="ErrorConnectionTimedOutKey">
        <source>ErrorConnectionTimedOutKey</source>
        <translation>Kunne ikke koble til tjenesten. Sjekk nettverksforbindelsen og prøv igjen.</translation>
    </message>
    <message id="ErrorOldVersionForce">
        <source>ErrorOldVersionForce</source>
        <translation>Denne versjonen av %@ er for gammel. Oppdater appen for å fortsette å søke.</translation>
    </message>
    <message id="ErrorConnectionHttpBadResponseFormatKey">
        <source>ErrorConnectionHttpBadResponseFormatKey</source>
        <translation>Tjenesten svarte med en feil (%d). Prøv igjen senere.</translation>
    </message>
    <message id="ErrorResultsNone">
        <source>ErrorResultsNone</source>
        <translation>Søket ga ingen treff.</translation>
    </message>
    <message id="ErrorKvTimeout">
        <source>ErrorKvTimeout</source>
        <translation>Søket tok for lang tid. Prøv igjen.</translation>
    </message>
    <message id="ErrorLocationAccessNotGranted">
        <source>ErrorLocationAccessNotGranted</source>
        <translation>Appen har ikke tilgang til posisjonen din. Du kan gi tilgang under Innstillinger.</translation>
    </message>
    <message id="ErrorAddressBookAccessNotGranted">
        <source>ErrorAddressBookAccessNotGranted</source>
        <translation>Appen har ikke tilgang til kontaktene dine. Du kan gi tilgang under Innstillinger.</translation>
    </message>
    <message id="ErrorMissingLocation">
        <source>ErrorMissingLocation</source>
        <translation>Vi vet ikke hvor du er. Slå på stedstjenester og prøv igjen.</translation>
    </message>
    <message id="ErrorMissingLocationTryLater">
        <source>ErrorMissingLocationTryLater</source>
        <translation>Vi har ikke funnet posisjonen din ennå. Prøv igjen om litt.</translation>
    </message>
    <message id="ErrorDirectionsFailed">
        <source>ErrorDirectionsFailed</source>
        <translation>Kunne ikke beregne ruten. Prøv igjen senere.</translation>
    </message>
    <message id="FetchingFacebookId">
        <source>FetchingFacebookId</source>
        <translation>Henter siden …</translation>
    </message>
    <message id="FetchingFacebookIdError">
        <source>FetchingFacebookIdError</source>
        <translation>Kunne ikke hente siden. Prøv igjen senere.</translation>
    </message>
    <message id="Ok">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="Update">
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message id="PullUpdatePullToLoadPreviousPage">
        <source>PullUpdatePullToLoadPreviousPage</source>
        <translation>Dra ned for å hente forrige side</translation>
    </message>
    <message id="PullUpdateReleaseToLoadPreviousPage">
        <source>PullUpdateReleaseToLoadPreviousPage</source>
        <translation>Slipp for å hente forrige side</translation>
    </message>
    <message id="PullUpdateLoadingPreviousPage">
        <source>PullUpdateLoadingPreviousPage</source>
        <translation>Henter forrige side …</translation>
    </message>
    <message id="PullUpdatePullToLoadNextPage">
        <source>PullUpdatePullToLoadNextPage</source>
        <translation>Dra opp for å hente neste side</translation>
    </message>
    <message id="PullUpdateReleaseToLoadNextPage">
        <source>PullUpdateReleaseToLoadNextPage</source>
        <translation>Slipp for å hente neste side</translation>
    </message>
    <message id="PullUpdateLoadingNextPage">
        <source>PullUpdateLoadingNextPage</source>
        <translation>Henter neste side …</translation>
    </message>
    <message id="ErrorServerError">
        <source>ErrorServerError</source>
        <translation>Det oppstod en feil hos tjenesten. Prøv igjen senere.</translation>
    </message>
    <message id="ErrorServerOverload">
        <source>ErrorServerOverload</source>
        <translation>Tjenesten er travel akkurat nå. Prøv igjen om litt.</translation>
    </message>
    <message id="ErrorRemoteDataFailure">
        <source>ErrorRemoteDataFailure</source>
        <translation>Kunne ikke hente data fra våre leverandører. Prøv igjen senere.</translation>
    </message>
    <message id="IndustryTitle">
        <source>IndustryTitle</source>
        <translation>Bransje</translation>
    </message>
    <message id="OpeningHoursTitle">
        <source>OpeningHoursTitle</source>
        <translation>Åpningstider</translation>
    </message>
    <message id="OrganizationNumberTitle">
        <source>OrganizationNumberTitle</source>
        <translation>Org.nr.</translation>
    </message>
    <message id="SignatureAndProcurationTitle">
        <source>SignatureAndProcurationTitle</source>
        <translation>Signatur og prokura</translation>
    </message>
    <message id="SignatureTitle">
        <source>SignatureTitle</source>
        <translation>Signatur</translation>
    </message>
    <message id="ProcurationTitle">
        <source>ProcurationTitle</source>
        <translation>Prokura</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="MarketingContactNote">
        <source>MarketingContactNote</source>
        <translation>Opprettet av 5775 for å kjenne igjen telefonselgere. Nummerlisten oppdateres fra appen.</translation>
    </message>
    <message id="MarketingContactName">
        <source>MarketingContactName</source>
        <translation>Telefonselger</translation>
    </message>
    <message id="MarketingContactControllerInfoLabel">
        <source>MarketingContactControllerInfoLabel</source>
        <translation>Legg til en kontakt med numrene som telefonselgere ringer fra nå. Når en av dem ringer, ser du det med en gang. Oppdater kontakten av og til, så er listen alltid fersk.</translation>
    </message>
    <message id="MarketingContactControllerAddButtonTitle">
        <source>MarketingContactControllerAddButtonTitle</source>
        <translation>Legg til kontakt</translation>
    </message>
    <message id="MarketingContactControllerAddButtonUpdateTitle">
        <source>MarketingContactControllerAddButtonUpdateTitle</source>
        <translation>Oppdater kontakt</translation>
    </message>
    <message id="MarketingContactControllerFetchingContact">
        <source>MarketingContactControllerFetchingContact</source>
        <translation>Henter numrene til telefonselgere…</translation>
    </message>
    <message id="MarketingContactControllerChooseSource">
        <source>MarketingContactControllerChooseSource</source>
        <translation>Hvor skal kontakten lagres?</translation>
    </message>
    <message id="FilteredSegmentTitle">
        <source>FilteredSegmentTitle</source>
        <translation>Lignende</translation>
    </message>
    <message id="AllContactsSegmentTitle">
        <source>AllContactsSegmentTitle</source>
        <translation>Alle kontakter</translation>
    </message>
    <message id="EditContact">
        <source>EditContact</source>
        <translation>Endre kontakt</translation>
    </message>
    <message id="NewContact">
        <source>NewContact</source>
        <translation>Ny kontakt</translation>
    </message>
    <message id="MarketingContactControllerContactAdded">
        <source>MarketingContactControllerContactAdded</source>
        <translation>Kontakten har nå %d numre til telefonselgere.</translation>
    </message>
    <message id="MarketingContactHelperAddingMessage">
        <source>MarketingContactHelperAddingMessage</source>
        <translation>Legger til nummer %d av %d</translation>
    </message>
    <message id="MarketingContactHelperSavingContact">
        <source>MarketingContactHelperSavingContact</source>
        <translation>Lagrer kontakten…</translation>
    </message>
    <message id="DirectionsOwnPosition">
        <source>DirectionsOwnPosition</source>
        <translation>Min posisjon</translation>
    </message>
    <message id="SearchInputPlaceholderText">
        <source>SearchInputPlaceholderText</source>
        <translation>Navn, firma, adresse eller nummer</translation>
    </message>
    <message id="MainMenuButtonShowMap">
        <source>MainMenuButtonShowMap</source>
        <translation>Kart</translation>
    </message>
    <message id="DirectionsFromHereTitle">
        <source>DirectionsFromHereTitle</source>
        <translation>Veibeskrivelse</translation>
    </message>
    <message id="MainMenuButtonNearBy">
        <source>MainMenuButtonNearBy</source>
        <translation>I nærheten</translation>
    </message>
    <message id="MainMenuButtonOpenHomesUrl">
        <source>MainMenuButtonOpenHomesUrl</source>
        <translation>Boligpriser</translation>
    </message>
    <message id="MainMenuButtonUpdateContacts">
        <source>MainMenuButtonUpdateContacts</source>
        <translation>Oppdater kontakter</translation>
    </message>
    <message id="SearchHistoryEmpty">
        <source>SearchHistoryEmpty</source>
        <translation>Du har ingen tidligere søk.</translation>
    </message>
    <message id="MainMenuSearchToolTipFormat">
        <source>MainMenuSearchToolTipFormat</source>
        <translation>Søk på %@</translation>
    </message>
    <message id="NavTitleNearby">
        <source>NavTitleNearby</source>
        <translation>I nærheten</translation>
    </message>
    <message id="NavTitleHistory">
        <source>NavTitleHistory</source>
        <translation>Historikk</translation>
    </message>
    <message id="ResultSelectionViewPerson">
        <source>ResultSelectionViewPerson</source>
        <translation>Person</translation>
    </message>
    <message id="ResultSelectionViewCompany">
        <source>ResultSelectionViewCompany</source>
        <translation>Bedrift</translation>
    </message>
    <message id="ResultSelectionViewAddress">
        <source>ResultSelectionViewAddress</source>
        <translation>Sted</translation>
    </message>
    <message id="ResultSelectionViewNearBy">
        <source>ResultSelectionViewNearBy</source>
        <translation>Nærmest</translation>
    </message>
    <message id="RetrievingResultText">
        <source>RetrievingResultText</source>
        <translation>Søker...</translation>
    </message>
    <message id="RetrievingDetailsText">
        <source>RetrievingDetailsText</source>
        <translation>Henter detaljer...</translation>
    </message>
    <message id="SearchAbsolutelyNoHits">
        <source>SearchAbsolutelyNoHits</source>
        <translation>Ingen treff på «%@».</translation>
    </message>
    <message id="SearchNoHits">
        <source>SearchNoHits</source>
        <translation>Ingen treff på «%@» under %@.</translation>
    </message>
    <message id="SearchNoHitsGPSDeactivatedMsg_iOS6">
        <source>SearchNoHitsGPSDeactivatedMsg_iOS6</source>
        <translation>Posisjonen din er ukjent. Slå på stedstjenester for appen under Innstillinger for å se treff i nærheten.</translation>
    </message>
    <message id="SearchPhoneControllerMapKey">
        <source>SearchPhoneControllerMapKey</source>
        <translation>Kart</translation>
    </message>
    <message id="SearchPhoneControllerListKey">
        <source>SearchPhoneControllerListKey</source>
        <translation>Liste</translation>
    </message>
    <message id="MapTypeStandard">
        <source>MapTypeStandard</source>
        <translation>Kart</translation>
    </message>
    <message id="MapTypeSatellite">
        <source>MapTypeSatellite</source>
        <translation>Satellitt</translation>
    </message>
    <message id="MapTypeHybrid">
        <source>MapTypeHybrid</source>
        <translation>Hybrid</translation>
    </message>
    <message id="CategoryRestaurants">
        <source>CategoryRestaurants</source>
        <translation>Restauranter</translation>
    </message>
    <message id="CategoryCafe">
        <source>CategoryCafe</source>
        <translation>Kafeer</translation>
    </message>
    <message id="CategoryPub">
        <source>CategoryPub</source>
        <translation>Puber og barer</translation>
    </message>
    <message id="CategoryCulture">
        <source>CategoryCulture</source>
        <translation>Kultur</translation>
    </message>
    <message id="CategoryHotel">
        <source>CategoryHotel</source>
        <translation>Hotell</translation>
    </message>
    <message id="CategoryGassStation">
        <source>CategoryGassStation</source>
        <translation>Bensinstasjoner</translation>
    </message>
    <message id="iPadDeleteHistory">
        <source>iPadDeleteHistory</source>
        <translation>Slett historikk</translation>
    </message>
    <message id="ClearHistoryMessage">
        <source>ClearHistoryMessage</source>
        <translation>Vil du slette søkehistorikken?</translation>
    </message>
    <message id="ClearHistoryBtnTitle">
        <source>ClearHistoryBtnTitle</source>
        <translation>Slett</translation>
    </message>
</context>
</TS>
