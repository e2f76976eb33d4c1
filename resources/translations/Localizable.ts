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
    <message id="DirectionsAlertWaitingDirections">
        <source>DirectionsAlertWaitingDirections</source>
        <translation>Henter veibeskrivelse…</translation>
    </message>
    <message id="DirectionsAlertDirectionsFailed">
        <source>DirectionsAlertDirectionsFailed</source>
        <translation>Fant ingen kjørerute. Prøv igjen senere.</translation>
    </message>
    <message id="DirectionsViewWaitingPosition">
        <source>DirectionsViewWaitingPosition</source>
        <translation>Venter på posisjon…</translation>
    </message>
    <message id="DirectionsWaitingForPosition">
        <source>DirectionsWaitingForPosition</source>
        <translation>Venter på din posisjon…</translation>
    </message>
    <message id="DirectionsFromHeading">
        <source>DirectionsFromHeading</source>
        <translation>Fra:</translation>
    </message>
    <message id="DirectionsToHeading">
        <source>DirectionsToHeading</source>
        <translation>Til:</translation>
    </message>
    <message id="DirectionsDistance">
        <source>DirectionsDistance</source>
        <translation>Avstand</translation>
    </message>
    <message id="DirectionsDuration">
        <source>DirectionsDuration</source>
        <translation>Kjøretid</translation>
    </message>
    <message id="DirectionsToll">
        <source>DirectionsToll</source>
        <translation>Bompenger</translation>
    </message>
    <message id="DirectionsTollMcFormat">
        <source>DirectionsTollMcFormat</source>
        <translation>MC %.0f kr</translation>
    </message>
    <message id="DirectionsTollCarFormat">
        <source>DirectionsTollCarFormat</source>
        <translation>Bil %.0f kr</translation>
    </message>
    <message id="DirectionsTollLorryFormat">
        <source>DirectionsTollLorryFormat</source>
        <translation>Lastebil %.0f kr</translation>
    </message>
    <message id="DirectionsDescription">
        <source>DirectionsDescription</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="DirectionsToEmpty">
        <source>DirectionsToEmpty</source>
        <translation>Skriv inn hvor du vil kjøre.</translation>
    </message>
    <message id="DirectionsPlaceNotFound">
        <source>DirectionsPlaceNotFound</source>
        <translation>Fant ikke «%@». Velg et sted fra forslagene.</translation>
    </message>
    <message id="DirectionsStartButton">
        <source>DirectionsStartButton</source>
        <translation>Vis rute</translation>
    </message>
    <message id="DirectionsModeList">
        <source>DirectionsModeList</source>
        <translation>Liste</translation>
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
    <message id="ContactNotSavedTitle">
        <source>ContactNotSavedTitle</source>
        <translation>Kunne ikke lagre kontakten</translation>
    </message>
    <message id="ContactNotSavedDiskFull">
        <source>ContactNotSavedDiskFull</source>
        <translation>Det er ikke nok ledig plass på enheten. Frigjør plass og prøv igjen.</translation>
    </message>
    <message id="ContactNotSavedReadOnly">
        <source>ContactNotSavedReadOnly</source>
        <translation>Adresseboken er skrivebeskyttet, så endringer kan ikke lagres i den.</translation>
    </message>
    <message id="ContactNotSavedNoPermission">
        <source>ContactNotSavedNoPermission</source>
        <translation>Appen har ikke lov til å lese filen med adresseboken, så endringer kan ikke lagres i den.</translation>
    </message>
    <message id="ContactNotSavedTooManyOpenFiles">
        <source>ContactNotSavedTooManyOpenFiles</source>
        <translation>For mange filer er åpne til at endringen kan lagres nå. Lukk andre apper og prøv igjen.</translation>
    </message>
    <message id="ContactNotSavedDamaged">
        <source>ContactNotSavedDamaged</source>
        <translation>Filen med adresseboken er skadet, så endringer kan ikke lagres i den.</translation>
    </message>
    <message id="ContactNotSavedForeign">
        <source>ContactNotSavedForeign</source>
        <translation>Filen med adresseboken kan ikke leses som en adressebok, så endringer kan ikke lagres i den.</translation>
    </message>
    <message id="ContactNotSavedStoreFailed">
        <source>ContactNotSavedStoreFailed</source>
        <translation>Adresseboken kunne ikke lagre endringen. Prøv igjen senere.</translation>
    </message>
    <message id="AddressBookNotOpenedTitle">
        <source>AddressBookNotOpenedTitle</source>
        <translation>Kunne ikke åpne adresseboken</translation>
    </message>
    <message id="AddressBookNotOpenedDiskFull">
        <source>AddressBookNotOpenedDiskFull</source>
        <translation>Det er ikke nok ledig plass på enheten til å åpne adresseboken. Frigjør plass og prøv igjen.</translation>
    </message>
    <message id="AddressBookNotOpenedReadOnly">
        <source>AddressBookNotOpenedReadOnly</source>
        <translation>Adresseboken er skrivebeskyttet, så den kan ikke åpnes.</translation>
    </message>
    <message id="AddressBookNotOpenedNoPermission">
        <source>AddressBookNotOpenedNoPermission</source>
        <translation>Appen har ikke lov til å lese filen med adresseboken, så den kan ikke åpnes.</translation>
    </message>
    <message id="AddressBookNotOpenedTooManyOpenFiles">
        <source>AddressBookNotOpenedTooManyOpenFiles</source>
        <translation>For mange filer er åpne til at adresseboken kan åpnes nå. Lukk andre apper og prøv igjen.</translation>
    </message>
    <message id="AddressBookNotOpenedDamaged">
        <source>AddressBookNotOpenedDamaged</source>
        <translation>Filen med adresseboken er skadet og kan ikke leses.</translation>
    </message>
    <message id="AddressBookNotOpenedForeign">
        <source>AddressBookNotOpenedForeign</source>
        <translation>Filen med adresseboken kan ikke leses som en adressebok.</translation>
    </message>
    <message id="AddressBookNotOpenedStoreFailed">
        <source>AddressBookNotOpenedStoreFailed</source>
        <translation>Adresseboken kunne ikke åpnes. Prøv igjen senere.</translation>
    </message>
    <message id="ContactsAccessNotChangedTitle">
        <source>ContactsAccessNotChangedTitle</source>
        <translation>Kunne ikke endre tilgangen til kontaktene</translation>
    </message>
    <message id="ContactsNotOpenedTitle">
        <source>ContactsNotOpenedTitle</source>
        <translation>Kunne ikke åpne alle kontaktene</translation>
    </message>
    <message id="ContactsNotOpenedDamaged">
        <source>ContactsNotOpenedDamaged</source>
        <translation>Noen kontakter i adresseboken er skadet og kan ikke leses. De vises ikke, men blir liggende som de er.</translation>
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
    <message id="HandOffRefusedWebPage">
        <source>HandOffRefusedWebPage</source>
        <translation>Fant ingen nettleser som kunne åpne siden.</translation>
    </message>
    <message id="HandOffRefusedEmail">
        <source>HandOffRefusedEmail</source>
        <translation>Fant ingen e-postapp som kunne åpne e-posten.</translation>
    </message>
    <message id="HandOffRefused">
        <source>HandOffRefused</source>
        <translation>Fant ingen app som kunne åpne dette.</translation>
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
    <message id="CrowFliesAppendedMsg">
        <source>CrowFliesAppendedMsg</source>
        <translation> i luftlinje</translation>
    </message>
    <message id="CallNumberTitle">
        <source>CallNumberTitle</source>
        <translation>Ring %@</translation>
    </message>
    <message id="CallNumberDefaultTitle">
        <source>CallNumberDefaultTitle</source>
        <translation>hovednummer</translation>
    </message>
    <message id="SendMessageTitle">
        <source>SendMessageTitle</source>
        <translation>Send SMS</translation>
    </message>
    <message id="SendEmailTitle">
        <source>SendEmailTitle</source>
        <translation>Send e-post</translation>
    </message>
    <message id="ShowHomePageTitle">
        <source>ShowHomePageTitle</source>
        <translation>Gå til hjemmeside</translation>
    </message>
    <message id="ShowVideoTitle">
        <source>ShowVideoTitle</source>
        <translation>Se video</translation>
    </message>
    <message id="VideoErrorFramesTooLarge">
        <source>VideoErrorFramesTooLarge</source>
        <translation>Videoen kan ikke vises fordi bildene i den er for store.</translation>
    </message>
    <message id="VideoErrorUnavailable">
        <source>VideoErrorUnavailable</source>
        <translation>Videoer kan ikke spilles av på denne maskinen.</translation>
    </message>
    <message id="VideoErrorPlayback">
        <source>VideoErrorPlayback</source>
        <translation>Videoen kunne ikke spilles av.</translation>
    </message>
    <message id="VideoErrorStalled">
        <source>VideoErrorStalled</source>
        <translation>Videoen stoppet fordi den ikke kom fram. Sjekk nettverksforbindelsen og prøv igjen.</translation>
    </message>
    <message id="ShowInMapTitle">
        <source>ShowInMapTitle</source>
        <translation>Vis i kart</translation>
    </message>
    <message id="StartDirectionsTitle">
        <source>StartDirectionsTitle</source>
        <translation>Veibeskrivelse</translation>
    </message>
    <message id="DirectionsFromHereTitle">
        <source>DirectionsFromHereTitle</source>
        <translation>Veibeskrivelse</translation>
    </message>
    <message id="DirectionsFromHereSubTitle">
        <source>DirectionsFromHereSubTitle</source>
        <translation>Fra din posisjon til %@</translation>
    </message>
    <message id="NavigationTitle">
        <source>NavigationTitle</source>
        <translation>Naviger hit</translation>
    </message>
    <message id="NavigationSubTitle">
        <source>NavigationSubTitle</source>
        <translation>Åpne i en navigasjonsapp</translation>
    </message>
    <message id="SaveContactTitle">
        <source>SaveContactTitle</source>
        <translation>Lagre kontakt</translation>
    </message>
    <message id="ShareContactTitle">
        <source>ShareContactTitle</source>
        <translation>Del kontakt</translation>
    </message>
    <message id="ShareContactSubTitle">
        <source>ShareContactSubTitle</source>
        <translation>Send kontaktinformasjonen som SMS</translation>
    </message>
    <message id="ShowFacebookProfileTitle">
        <source>ShowFacebookProfileTitle</source>
        <translation>Vis Facebook-side</translation>
    </message>
    <message id="ShowGPlusProfileTitle">
        <source>ShowGPlusProfileTitle</source>
        <translation>Vis Google+-profil</translation>
    </message>
    <message id="ShowLinkedInProfileTitle">
        <source>ShowLinkedInProfileTitle</source>
        <translation>Vis LinkedIn-profil</translation>
    </message>
    <message id="ShowTwitterProfileTitle">
        <source>ShowTwitterProfileTitle</source>
        <translation>Vis Twitter-profil</translation>
    </message>
    <message id="ShowBiipProfileTitle">
        <source>ShowBiipProfileTitle</source>
        <translation>Vis Biip-profil</translation>
    </message>
    <message id="ShowInstagramProfileTitle">
        <source>ShowInstagramProfileTitle</source>
        <translation>Vis Instagram-profil</translation>
    </message>
    <message id="ShowPinterestProfileTitle">
        <source>ShowPinterestProfileTitle</source>
        <translation>Vis Pinterest-profil</translation>
    </message>
    <message id="ShowSkypeProfileTitle">
        <source>ShowSkypeProfileTitle</source>
        <translation>Ring med Skype</translation>
    </message>
    <message id="ShowYouTubeProfileTitle">
        <source>ShowYouTubeProfileTitle</source>
        <translation>Vis YouTube-kanal</translation>
    </message>
    <message id="ShowVindhovRolesTitle">
        <source>ShowVindhovRolesTitle</source>
        <translation>Vis roller</translation>
    </message>
    <message id="ShowVindhovInfoTitle">
        <source>ShowVindhovInfoTitle</source>
        <translation>Vis mer informasjon</translation>
    </message>
    <message id="EntryDetailsChooseNavApp">
        <source>EntryDetailsChooseNavApp</source>
        <translation>Velg navigasjonsapp</translation>
    </message>
    <message id="EntryDetailsOpenNavBuiltinApp">
        <source>EntryDetailsOpenNavBuiltinApp</source>
        <translation>Kart</translation>
    </message>
    <message id="LandlineTitle">
        <source>LandlineTitle</source>
        <translation>Telefon</translation>
    </message>
    <message id="MobileTitle">
        <source>MobileTitle</source>
        <translation>Mobil</translation>
    </message>
    <message id="AddressTitle">
        <source>AddressTitle</source>
        <translation>Adresse</translation>
    </message>
    <message id="PostAddressTitle">
        <source>PostAddressTitle</source>
        <translation>Postadresse</translation>
    </message>
    <message id="EmailTitle">
        <source>EmailTitle</source>
        <translation>E-post</translation>
    </message>
    <message id="HomePageTitle">
        <source>HomePageTitle</source>
        <translation>Hjemmeside</translation>
    </message>
    <message id="SkypeTitle">
        <source>SkypeTitle</source>
        <translation>Skype</translation>
    </message>
    <message id="RatingTitle">
        <source>RatingTitle</source>
        <translation>Kredittvurdering</translation>
    </message>
    <message id="PhotoClickToShow">
        <source>PhotoClickToShow</source>
        <translation>Trykk for å se flere bilder</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="MessageComposeRecipients">
        <source>MessageComposeRecipients</source>
        <translation>Til:</translation>
    </message>
    <message id="CompanyDetailsTypeSelectionViewMap">
        <source>CompanyDetailsTypeSelectionViewMap</source>
        <translation>Kart</translation>
    </message>
    <message id="CompanyDetailsTypeSelectionViewPhoto">
        <source>CompanyDetailsTypeSelectionViewPhoto</source>
        <translation>Flyfoto</translation>
    </message>
    <message id="CompanyDetailsTypeSelectionViewHybrid">
        <source>CompanyDetailsTypeSelectionViewHybrid</source>
        <translation>Hybrid</translation>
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
    <message id="JuridicalPropertiesTitle">
        <source>JuridicalPropertiesTitle</source>
        <translation>Juridiske opplysninger</translation>
    </message>
    <message id="RolesTitle">
        <source>RolesTitle</source>
        <translation>Roller</translation>
    </message>
    <message id="ShareholdersTitle">
        <source>ShareholdersTitle</source>
        <translation>Aksjonærer</translation>
    </message>
    <message id="NavTitleUpdateContacts">
        <source>NavTitleUpdateContacts</source>
        <translation>Oppdater kontakter</translation>
    </message>
    <message id="SearchOptionsTitle">
        <source>SearchOptionsTitle</source>
        <translation>Søk etter</translation>
    </message>
    <message id="UpdateContactsScopeAll">
        <source>UpdateContactsScopeAll</source>
        <translation>Alle</translation>
    </message>
    <message id="UpdateContactsScopeUnnamed">
        <source>UpdateContactsScopeUnnamed</source>
        <translation>Uten navn</translation>
    </message>
    <message id="UpdateContactsScopeUnnumbered">
        <source>UpdateContactsScopeUnnumbered</source>
        <translation>Uten nummer</translation>
    </message>
    <message id="NavTitleMoreChoices">
        <source>NavTitleMoreChoices</source>
        <translation>Flere valg</translation>
    </message>
    <message id="Choice_MarketingContact">
        <source>Choice_MarketingContact</source>
        <translation>Telefonselgervarsel</translation>
    </message>
    <message id="Choice_ChangeYourInfo">
        <source>Choice_ChangeYourInfo</source>
        <translation>Endre din oppføring</translation>
    </message>
    <message id="Choice_AboutService">
        <source>Choice_AboutService</source>
        <translation>Om tjenesten</translation>
    </message>
    <message id="Choice_About5775">
        <source>Choice_About5775</source>
        <translation>Om 5775</translation>
    </message>
    <message id="Choice_Help">
        <source>Choice_Help</source>
        <translation>Kundeservice</translation>
    </message>
    <message id="Choice_Share">
        <source>Choice_Share</source>
        <translation>Del appen</translation>
    </message>
    <message id="Choice_UpdateContacts">
        <source>Choice_UpdateContacts</source>
        <translation>Oppdater kontakter</translation>
    </message>
    <message id="NavTitleShare">
        <source>NavTitleShare</source>
        <translation>Del appen</translation>
    </message>
    <message id="ShareSms">
        <source>ShareSms</source>
        <translation>Del med SMS</translation>
    </message>
    <message id="ShareSmsMessage">
        <source>ShareSmsMessage</source>
        <translation>Prøv 5775-appen &amp; finn alle – gratis: %@</translation>
    </message>
    <message id="ShareFacebook">
        <source>ShareFacebook</source>
        <translation>Del på Facebook</translation>
    </message>
    <message id="ShareFacebookMessage">
        <source>ShareFacebookMessage</source>
        <translation>Jeg finner folk &amp; firma med 5775-appen. Prøv du også!</translation>
    </message>
    <message id="ShareTwitter">
        <source>ShareTwitter</source>
        <translation>Del på Twitter</translation>
    </message>
    <message id="ShareTwitterMessage">
        <source>ShareTwitterMessage</source>
        <translation>Finner folk &amp; firma med #5775-appen – gratis!</translation>
    </message>
    <message id="ShareEmail">
        <source>ShareEmail</source>
        <translation>Del med e-post</translation>
    </message>
    <message id="ShareEmailSubject">
        <source>ShareEmailSubject</source>
        <translation>Prøv #5775-appen? Folk &amp; firma, 100% gratis + kart</translation>
    </message>
    <message id="ShareEmailBody">
        <source>ShareEmailBody</source>
        <translation>Hei!

Med 5775-appen finner du folk &amp; firma, 100% gratis. Last den ned her: %@</translation>
    </message>
    <message id="AppAlreadyRunningTitle">
        <source>AppAlreadyRunningTitle</source>
        <translation>5775 kjører allerede</translation>
    </message>
    <message id="AppAlreadyRunningMessage">
        <source>AppAlreadyRunningMessage</source>
        <translation>5775 kjører allerede, men svarer ikke ennå. Vent litt og prøv igjen.</translation>
    </message>
</context>
</TS>
